// RaceCutoff: a race ends for a player who does not finish, 20 s after the last opponent
// crossed the line, in last place, with no coins and no next race.

#include "scenes/race/race_cutoff.h"

#include <gtest/gtest.h>

#include "level/level_outcome.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "racing_scene_fixture.h"

namespace vondra::race_scene_test {
namespace {

// Puts race 1 in play past the go and lets each test decide when a car finishes, by sending the
// contact the finish line would get. The checks read the cutoff's own notice and panel, then the
// director's panels and the saved settings, so they cover both what the player sees and what the
// race pays.
class Cutoff : public RacingSceneFixture {
 protected:
  void SetUp() override {
    launch("1");
    // The opponents stand where they are: the test says when each crosses the line.
    engine().service<platform::Physics>().setSimulating(false);
    cutoff = track().findChild("Finish/FinishLine")->getComponent<scenes::RaceCutoff>();
    ASSERT_NE(cutoff, nullptr);
    ASSERT_NE(cutoff->overPanel, nullptr);
  }
  void opponentsHome() {
    for (GameObject* opponent : opponents()->children()) crossTheLine(*opponent);
  }
  bool over() const { return cutoff->overPanel->activeInHierarchy(); }
  std::string notice() const { return cutoff->noticeText->text; }
  bool noticeShown() const { return cutoff->notice->activeInHierarchy(); }

  scenes::RaceCutoff* cutoff = nullptr;
};

TEST_F(Cutoff, TwentySecondsAfterTheLastOpponentTheRaceIsOverInLastPlace) {
  crossTheLine(*opponents()->child(0));
  crossTheLine(*opponents()->child(1));
  // Three times the grace: a count begun at the first or second crossing would have ended the race
  // by now.
  seconds(60.0f);
  EXPECT_FALSE(noticeShown()) << "one opponent is still racing";
  EXPECT_FALSE(over());
  crossTheLine(*opponents()->child(2));
  frames(1);
  EXPECT_TRUE(noticeShown());
  EXPECT_EQ(notice(), "Finish within 0:20!");
  seconds(10.0f);
  EXPECT_EQ(notice(), "Finish within 0:10!");
  // 10 + 9.9 = 19.9 s is just inside the 20 s; the next 0.2 s makes 20.1 and ends the race.
  seconds(9.9f);
  EXPECT_FALSE(over());
  seconds(0.2f);
  ASSERT_TRUE(over());
  EXPECT_EQ(cutoff->overPlace->text, "You finished 4th of 4");
  EXPECT_FALSE(noticeShown());
  EXPECT_FALSE(director_->DRVCanves->activeInHierarchy());
  EXPECT_FALSE(playerCar().getComponent<platform::CarController>()->enabled());
  EXPECT_FALSE(director_->compeletePanel->activeInHierarchy());
  EXPECT_FALSE(director_->FailPanel->activeInHierarchy());
  EXPECT_EQ(settings().getInt("Score", 0), 0);
  EXPECT_EQ(settings().getString("StuntLevel2", ""), "");
  EXPECT_TRUE(engine().log().contains("RaceCutoff: the race is over; the player is placed 4th"));
  // Crossing the line afterwards pays nothing and opens nothing.
  crossTheLine(playerCar());
  // The same wait brings up the finish panel and the 1000 points in the next test, so their
  // absence here means something.
  seconds(3.5f);
  EXPECT_EQ(settings().getInt("Score", 0), 0);
  EXPECT_FALSE(director_->compeletePanel->activeInHierarchy());
  EXPECT_TRUE(over());
}

TEST_F(Cutoff, CrossingWithinTheGraceFinishesTheRaceAsUsual) {
  opponentsHome();
  seconds(12.0f);
  crossTheLine(playerCar());
  seconds(3.5f);
  EXPECT_TRUE(director_->compeletePanel->activeInHierarchy());
  EXPECT_EQ(settings().getInt("Score", 0), 1000);
  EXPECT_EQ(settings().getString("StuntLevel2", ""), "unlocked");
  // By the end of this wait 12 + 3.5 + 30 = 45.5 s have passed since the opponents finished, so a
  // grace still counting would have run out.
  seconds(30.0f);
  EXPECT_FALSE(over());
  EXPECT_FALSE(noticeShown());
}

TEST_F(Cutoff, APauseHoldsTheGrace) {
  opponentsHome();
  seconds(5.0f);
  director_->pause();
  // Frames go on during the pause but must not use up the grace: 5 + 14.9 = 19.9 s of racing is
  // still inside it, 20.1 s is not.
  seconds(60.0f);
  EXPECT_FALSE(over());
  director_->resume();
  seconds(14.9f);
  EXPECT_FALSE(over());
  seconds(0.2f);
  EXPECT_TRUE(over());
}

}  // namespace
}  // namespace vondra::race_scene_test
