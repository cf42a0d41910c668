// RaceGamePlay's set-up: the city, the stored car at the stored race level's start, the level's
// track, and what it does with a store that holds no usable level or car.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "race/race_fixture.h"
#include "support/case_name.h"

namespace vondra::race_test {
namespace {

using ::testing::ElementsAre;

// Builds the race scene from a stored level and car and checks that one car stands at the level's
// marker and one track is shown. The store is filled before start(), since the director reads it
// while setting up. An unusable level falls back to level 1 and an unusable car to car 0, each
// with a single log line. The remaining tests cover the city copy, the static instance across
// scene loads and the outcome left by an earlier race.
struct SetupCase {
  const char* level;  // nullptr: nothing stored
  int car;            // -100: nothing stored
  int playedLevel;
  int shownCar;
  const char* logged;  // the one line a fallback writes; nullptr: none
};

class RaceSetup : public RaceFixture, public ::testing::WithParamInterface<SetupCase> {};
using RaceSetupScene = RaceFixture;

TEST_P(RaceSetup, ShowsTheCarAtTheLevelsStartAndTheLevelsTrack) {
  const SetupCase& c = GetParam();
  if (c.level != nullptr) store(keys::StuntLevel, c.level);
  // Absence needs a marker of its own because -1 is itself one of the stored values tested.
  if (c.car != -100) settings->setInt(keys::SelectedVehicle, c.car);
  // Counted before start() so that lines written earlier do not disturb the comparison.
  const std::size_t linesBefore = log.lines().size();
  start();
  EXPECT_EQ(director->playedLevel(), c.playedLevel);
  EXPECT_EQ(director->shownCar(), c.shownCar);
  EXPECT_THAT(shownEntries(cars), ElementsAre(c.shownCar));
  EXPECT_THAT(shownEntries(tracks), ElementsAre(c.playedLevel - 1));
  // Levels count from 1, markers and tracks from 0: level 3 uses marker 2 and track 2.
  const GameObject& marker = *markers[static_cast<std::size_t>(c.playedLevel - 1)];
  const GameObject& car = *cars[static_cast<std::size_t>(c.shownCar)];
  EXPECT_NEAR(glm::distance(car.transform().position(), marker.transform().position()), 0.0f,
              1e-5f);
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(car.transform().rotation(), marker.transform().rotation())), 1.0f,
              1e-5f);
  if (c.logged != nullptr) {
    EXPECT_EQ(log.count(c.logged), 1u);
    EXPECT_EQ(log.lines().size(), linesBefore + 1) << "one line, no more";
  } else {
    EXPECT_EQ(log.lines().size(), linesBefore);
  }
}

// Level and car fall back independently: level "5" with car 1 becomes level 1 but keeps car 1,
// while level "2" with car 3 keeps level 2 and shows car 0. With nothing stored the car is 0
// without a line of its own, so only the level's line appears.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaceSetup,
    ::testing::Values(
        SetupCase{"1", 0, 1, 0, nullptr}, SetupCase{"3", 2, 3, 2, nullptr},
        SetupCase{"4", 1, 4, 1, nullptr},
        // The menu's race button reaches the scene with nothing stored.
        SetupCase{nullptr, -100, 1, 0, "race level 0 has no track in this scene"},
        SetupCase{"", 1, 1, 1, "race level 0 has no track in this scene"},
        SetupCase{"two", 1, 1, 1, "\"two\" is not a level number"},
        SetupCase{"5", 1, 1, 1, "race level 5 has no track in this scene"},
        SetupCase{"-2", 1, 1, 1, "race level -2 has no track in this scene"},
        SetupCase{"2", 3, 2, 0, "stored SelectedVehicle 3 is not a car of this scene"},
        SetupCase{"2", -1, 2, 0, "stored SelectedVehicle -1 is not a car of this scene"}),
    [](const auto& info) {
      return vondra::test::caseName(
          "level", info.param.level, "car",
          info.param.car == -100 ? std::string("none") : std::to_string(info.param.car));
    });

// The road is found by name and its parent is the copied city, so the parent's position shows
// where the copy was placed.
TEST_F(RaceSetupScene, CopiesTheCityAtTheOriginAndNamesItselfTheRunningDirector) {
  start();
  EXPECT_EQ(RaceGamePlay::instance, director);
  GameObject* road = engine.find("Road");
  ASSERT_NE(road, nullptr);
  EXPECT_TRUE(shown(road));
  EXPECT_NE(road->parent(), director->city) << "the copy, not the hidden template";
  EXPECT_EQ(road->parent()->transform().position(), platform::Vec3(0.0f));
}

TEST_F(RaceSetupScene, AReloadReplacesTheInstanceAndAnEndedSceneLeavesNone) {
  start();
  // The new director may reuse the old one's memory: the old one's handle tells them apart.
  const auto first = director->handle();
  engine.loadSceneNow(kRacingScene);
  EXPECT_EQ(first.get(), nullptr) << "the old director went with its scene";
  EXPECT_NE(director, nullptr);
  EXPECT_EQ(RaceGamePlay::instance, director);
  layout.director = false;
  engine.loadSceneNow(kRacingScene);
  EXPECT_EQ(RaceGamePlay::instance, nullptr);
}

TEST_F(RaceSetupScene, ANewRaceStartsWithNoOutcome) {
  // The outcome is static, so a failure from an earlier race would carry over unless set-up clears
  // it.
  LevelOutcome::fail();
  start();
  EXPECT_TRUE(LevelOutcome::isPlaying());
}

}  // namespace
}  // namespace vondra::race_test
