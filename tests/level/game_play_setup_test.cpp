// GamePlay's set-up when the level scene loads and the rules it applies when it starts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "level/level_fixture.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::level_test {
namespace {

using ::testing::ElementsAre;

using LevelSetUp = LevelFixture;

// Loads level scenes with different stored values and checks what GamePlay shows, places, copies
// and mutes. Keys and layout are set before start(), since the set-up reads them as the scene
// comes up. A level number is one more than its entry in the level and marker lists, while the
// stored car is an entry number already. Values that fit no content fall back to level 1 or car 0
// and mostly leave a line in the log.
TEST_F(LevelSetUp, ShowsTheStoredCarAtTheLevelsStartAndOnlyThatLevel) {
  store(keys::Mode, "Stunt");
  store(keys::Level, "4");
  settings->setInt(keys::SelectedVehicle, 2);
  start(kStuntScene);

  EXPECT_THAT(shownEntries(director->Cars), ElementsAre(2));
  EXPECT_THAT(shownEntries(director->PlayLevels), ElementsAre(3));
  const platform::Transform& car = director->Cars[2]->transform();
  const platform::Transform& marker = director->LevelCarPositions[3]->transform();
  EXPECT_NEAR(glm::distance(car.position(), marker.position()), 0.0f, 1e-5f);
  // Opposite signs describe the same rotation, so the absolute product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(car.rotation(), marker.rotation())), 1.0f, 1e-5f);
  EXPECT_EQ(director->playedLevel(), 4);
  EXPECT_EQ(director->shownCar(), 2);
}

TEST_F(LevelSetUp, CopiesTheCityAtTheOrigin) {
  store(keys::Level, "1");
  start();
  GameObject* copy = engine.activeScene().findPath("City");
  ASSERT_NE(copy, nullptr);
  // The copy is a root object of the scene, not a child of whatever it was made from.
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_TRUE(shown(copy));
  EXPECT_NE(copy->findChild("Road"), nullptr);
  EXPECT_EQ(copy->transform().position(), platform::Vec3(0.0f));
}

TEST_F(LevelSetUp, SwitchesTheFollowCameraOnAfterAFifthOfASecond) {
  start();
  // The frame that start() runs counts as well, which is why nine here make ten.
  frames(9);  // 10 frames: 0.167 s
  EXPECT_FALSE(follow->enabled());
  frames(3);  // 13 frames: 0.217 s
  EXPECT_TRUE(follow->enabled());
}

// A stored car or level this scene has no content for still gives a playable level.
struct StoredCase {
  const char* level;  // nullptr: nothing stored
  int car;
  int playedLevel;
  int shownCar;
  const char* logged;  // a line that says why, or nullptr
};

class StoredValues : public LevelFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, FallBackToLevelOneAndCarZero) {
  const StoredCase& c = GetParam();
  // Null leaves the key unset, which is a different case from storing "0", though both are logged
  // as level 0.
  if (c.level != nullptr) store(keys::Level, c.level);
  settings->setInt(keys::SelectedVehicle, c.car);
  start();
  EXPECT_EQ(director->playedLevel(), c.playedLevel);
  EXPECT_THAT(shownEntries(director->Cars), ElementsAre(c.shownCar));
  // Level 1 is entry 0, so the played level is reduced by one here and for the marker below.
  EXPECT_THAT(shownEntries(director->PlayLevels), ElementsAre(c.playedLevel - 1));
  const platform::Vec3 marker =
      director->LevelCarPositions[static_cast<std::size_t>(c.playedLevel - 1)]
          ->transform()
          .position();
  EXPECT_EQ(director->Cars[static_cast<std::size_t>(c.shownCar)]->transform().position(), marker);
  if (c.logged != nullptr) {
    EXPECT_EQ(log.count(c.logged), 1u) << c.logged;
  }
}

// Levels 1 to 6 have content, so "6" is the last accepted and "7" the first refused. Cars run from
// 0 to 2, so 3 and -1 both fall back to car 0 while level 2 is kept. The two fallbacks work
// independently.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValues,
    ::testing::Values(StoredCase{"6", 1, 6, 1, nullptr}, StoredCase{"7", 0, 1, 0, "level 7 has"},
                      StoredCase{"0", 0, 1, 0, "level 0 has"},
                      StoredCase{"-2", 0, 1, 0, "level -2 has"},
                      StoredCase{nullptr, 0, 1, 0, "level 0 has no content"},
                      StoredCase{"abc", 0, 1, 0, "\"abc\" is not a level number"},
                      StoredCase{"2", 3, 2, 0, "SelectedVehicle 3 is not a car"},
                      StoredCase{"2", -1, 2, 0, "SelectedVehicle -1 is not a car"}),
    [](const auto& info) {
      return vondra::test::caseName("level", info.param.level, "car", info.param.car);
    });

TEST_F(LevelSetUp, MissingMarkersAndLevelsAreLoggedAndSkipped) {
  store(keys::Level, "2");
  // With no levels at all, stored level 2 falls back to level 1, whose entry 0 is missing from
  // both lists.
  layout.levels = 0;
  start();
  EXPECT_EQ(log.count("LevelCarPositions has no entry 0"), 1u);
  EXPECT_EQ(log.count("PlayLevels has no entry 0"), 1u);
  // The car is still shown even though there is no marker to place it at.
  EXPECT_THAT(shownEntries(director->Cars), ElementsAre(0));
}

// The expected clock is 1 only for modes that start it; 0 means the value set before loading was
// left alone.
struct StartCase {
  const char* mode;
  const char* audio;
  bool muted;
  float timeScale;
};

class StartRules : public LevelFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartRules, MuteByTheSoundSwitchAndRunTheClockForTheLevelModes) {
  const StartCase& c = GetParam();
  store(keys::Mode, c.mode);
  store(keys::Audio, c.audio);
  engine.time().timeScale = 0.0f;  // left paused by the previous scene
  start();
  EXPECT_EQ(ownAudio->mute, c.muted);
  EXPECT_EQ(timeScale(), c.timeScale);
  EXPECT_TRUE(engine.service<platform::Device>().screenNeverSleeps);
}

// Sound is on only for the exact text "On"; "off", "ON" and an empty value all mute. Wash, Stunt
// and Parking restart the clock, while Race and an empty mode leave it at zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartRules,
    ::testing::Values(StartCase{"Wash", "On", false, 1.0f}, StartCase{"Stunt", "off", true, 1.0f},
                      StartCase{"Parking", "", true, 1.0f}, StartCase{"Race", "On", false, 0.0f},
                      StartCase{"", "ON", true, 0.0f}),
    [](const auto& info) {
      return vondra::test::caseName(info.param.mode, "audio", info.param.audio);
    });

}  // namespace
}  // namespace vondra::level_test
