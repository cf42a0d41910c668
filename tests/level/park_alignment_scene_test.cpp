// The alignment a completed park shows, for cars placed by the test in the bays of the real
// level scenes: the Parking level's goal, the Wash level's final bay, the stunt final zone.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "app/scenario/scenario_runner.h"
#include "level/level_complete.h"
#include "level/level_scoring.h"
#include "level/park_alignment.h"
#include "level/stars_panel.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/stored_stars.h"
#include "support/level_completion.h"
#include "support/temp_dir.h"
#include "tasks/parking_impossible_lot.h"
#include "tasks/parking_lot.h"

namespace vondra {
namespace {

using platform::GameObject;
using platform::Vec3;

struct PlacedPark {
  const char* name;
  const char* mode;
  const char* scene;
  float across;  // metres to the bay's right
  float along;   // metres along it
  float yaw;     // degrees from its axis
  const char* alignment;
  const char* verdict;
};

const PlacedPark kParks[] = {
    {"ParkingCentred", "Parking", "VondraParking", 0.0f, 0.0f, 0.0f,
     "Centred 0.00 m, straight 0\u00b0", "Perfect park"},
    {"ParkingOffset", "Parking", "VondraParking", 0.45f, 0.3f, 0.0f,
     "Centred 0.45 m, straight 0\u00b0", "Good park"},
    {"ParkingAskewTailFirst", "Parking", "VondraParking", -0.1f, 0.0f, 195.0f,
     "Centred 0.10 m, straight 15\u00b0", "A bit askew"},
    {"WashCentred", "Wash", "VondraWash", 0.0f, 0.0f, 0.0f, "Centred 0.00 m, straight 0\u00b0",
     "Perfect park"},
    {"WashOffset", "Wash", "VondraWash", -0.7f, 0.0f, 3.0f, "Centred 0.70 m, straight 3\u00b0",
     "A bit off centre"},
    {"WashAskew", "Wash", "VondraWash", 0.2f, 0.0f, -12.0f, "Centred 0.20 m, straight 12\u00b0",
     "A bit askew"},
    {"StuntCentred", "Stunt", "VondraStunt", 0.0f, 0.0f, 0.0f, "Centred 0.00 m, straight 0\u00b0",
     "Perfect park"},
    {"StuntOffsetAndAskew", "Stunt", "VondraStunt", 1.2f, -1.0f, 20.0f,
     "Centred 1.20 m, straight 20\u00b0", "A bit askew"},
};

// The object whose box and forward make the bay the level completes in.
GameObject* bayOf(platform::Engine& engine, std::string_view mode) {
  platform::Component* bay = nullptr;
  if (mode == "Parking") bay = engine.findObjectOfType<LevelComplete>();
  if (mode == "Wash") bay = engine.findObjectOfType<ParkingLot>();
  if (mode == "Stunt") bay = engine.findObjectOfType<ImpossibleParkingLot>();
  return bay != nullptr ? &bay->gameObject() : nullptr;
}

class PlacedParkOf : public ::testing::TestWithParam<PlacedPark> {};

TEST_P(PlacedParkOf, ShowsItsOffsetAngleAndVerdictOnTheCompletePanel) {
  const PlacedPark& p = GetParam();
  test::TempDir dir;
  app::SessionConfig config;
  config.dataDir = dir.path();
  app::GameSession session(config);
  session.settings().setString("Mode", p.mode);
  session.settings().setString("Level", "2");
  std::string error;
  ASSERT_TRUE(session.launch(p.scene, &error)) << error;
  platform::Engine& engine = session.engine();
  for (int i = 0; i < 3; ++i) engine.frame(session.frameSeconds());
  // Off the task panel, and two seconds of the level's clock.
  {
    std::ostringstream out;
    std::ostringstream err;
    app::scenario::ScenarioRunner runner(session, out, err);
    ASSERT_EQ(runner.runText("press UI/Objective/Start\nseconds 2\n"),
              app::scenario::kScenarioPassed)
        << err.str();
  }

  GameObject* bay = bayOf(engine, p.mode);
  GameObject* car = engine.findWithTag("Player");
  ASSERT_NE(bay, nullptr);
  ASSERT_NE(car, nullptr);
  // Held where it is put: the physics leaves a kinematic body alone.
  auto* body = car->getComponentInParent<platform::Rigidbody>();
  ASSERT_NE(body, nullptr);
  body->isKinematic = true;
  const platform::Transform& at = bay->transform();
  Vec3 place = at.position() + at.right() * p.across + at.forward() * p.along;
  place.y = car->transform().position().y;
  car->transform().setPosition(place);
  car->transform().setRotation(at.rotation() *
                               glm::angleAxis(glm::radians(p.yaw), Vec3{0.0f, 1.0f, 0.0f}));

  ASSERT_EQ(test::completeLevel(session, p.mode), "");
  const auto& scored = LevelScoring::last();
  ASSERT_TRUE(scored.has_value());
  ASSERT_TRUE(scored->result.park.has_value());
  EXPECT_NEAR(scored->result.park->offset, std::fabs(p.across), 0.005f);
  // Two seconds in: nearly all of the level's time is left.
  EXPECT_GT(scored->result.timeLeft, 0.9f);
  EXPECT_LT(scored->result.timeLeft, 1.0f);
  EXPECT_EQ(scored->level, 2);
  EXPECT_EQ(storedStars(session.settings(), p.mode, 2), scored->stars);

  // The Wash bay opens its panel a few seconds after the park.
  for (int i = 0; i < 8 * 60; ++i) engine.frame(session.frameSeconds());
  auto* stars = engine.findObjectOfType<StarsPanel>();
  ASSERT_NE(stars, nullptr) << "no complete panel shown";
  ASSERT_NE(stars->alignment, nullptr);
  EXPECT_EQ(stars->alignment->text, p.alignment);
  EXPECT_EQ(stars->verdict->text, p.verdict);
  EXPECT_TRUE(stars->alignment->gameObject().activeInHierarchy());
  EXPECT_EQ(stars->starsShown(), 3);
  int gold = 0;
  for (const platform::Image* star : stars->stars) gold += star->sprite == stars->earned ? 1 : 0;
  EXPECT_EQ(gold, scored->stars);
}

INSTANTIATE_TEST_SUITE_P(Bays, PlacedParkOf, ::testing::ValuesIn(kParks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra
