// RaceHud: while racing, the player's place among the four cars and the time since the go.

#include "scenes/race/race_hud.h"

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/ui/text.h"
#include "racing_scene_fixture.h"

namespace vondra::race_scene_test {
namespace {

class Hud : public RacingSceneFixture {
 protected:
  void SetUp() override {
    launch("2");
    // The cars stand where the test puts them.
    engine().service<platform::Physics>().setSimulating(false);
    hud = track().getComponent<scenes::RaceHud>();
    ASSERT_NE(hud, nullptr);
  }
  // The player's car `metres` along the course from its start line, on its centre line.
  void putPlayerAt(float metres) {
    const scenes::RaceCourse& course = hud->course;
    // progress() counts from the start line, which lies a little way into the first leg.
    float along = metres - course.progress(course.junctions.front());
    for (std::size_t k = 0; k + 1 < course.junctions.size(); ++k) {
      const float leg = glm::length(course.junctions[k + 1] - course.junctions[k]);
      if (along <= leg || k + 2 == course.junctions.size()) {
        playerCar().transform().setPosition(course.junctions[k] + course.legDirection(k) * along);
        return;
      }
      along -= leg;
    }
  }
  std::string place() { return hud->placeText->text; }

  scenes::RaceHud* hud = nullptr;
};

TEST_F(Hud, ThePlaceCountsTheOpponentsAheadOnTheCourseAndThoseHome) {
  const float length = hud->course.length;
  putPlayerAt(length * 0.8f);
  frames(1);
  EXPECT_EQ(place(), "1st of 4");
  crossTheLine(*opponents()->child(1));
  frames(1);
  EXPECT_EQ(place(), "2nd of 4");
  // Back behind the grid: every opponent is ahead.
  putPlayerAt(-20.0f);
  frames(1);
  EXPECT_EQ(place(), "4th of 4");
  EXPECT_TRUE(hud->placeText->gameObject().activeInHierarchy()) << "on the HUD while racing";
}

TEST_F(Hud, TheTimeRunsFromTheGoInMinutesAndTwoDigitSeconds) {
  EXPECT_EQ(hud->timeText->text, "0:00");
  seconds(65.0f);
  EXPECT_EQ(hud->timeText->text, "1:05");
  EXPECT_TRUE(hud->timeText->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace vondra::race_scene_test
