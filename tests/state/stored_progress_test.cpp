/*
 * Checks the player's saved progress: unlocked levels, bought cars, the sound switch and the
 * score. Each test writes to an in-memory store through the progress functions or directly, then
 * reads the result back the other way, so the key names and stored texts are pinned as well as the
 * behaviour.
 */
#include "state/stored_progress.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

// Every test gets a fresh, empty store.
class StoredProgress : public ::testing::Test {
 protected:
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
};

TEST(StoredKeys, NumberedKeysArePrefixAndPlainDecimal) {
  EXPECT_EQ(keys::numbered(keys::LevelPrefix, 4), "Level4");
  EXPECT_EQ(keys::numbered(keys::VehiclePrefix, 2), "Vehicle2");
  EXPECT_EQ(keys::numbered(keys::StuntLevelPrefix, 10), "StuntLevel10");
  EXPECT_EQ(keys::numbered(keys::ParkLevelPrefix, 0), "ParkLevel0");
}

TEST_F(StoredProgress, FreshStoreOpensOnlyTheFirstLevelAndCar) {
  // Level 1 is open without any stored key. Levels count from 1 but cars from 0, so the free car
  // below is number 0.
  for (auto prefix : {keys::LevelPrefix, keys::StuntLevelPrefix, keys::ParkLevelPrefix}) {
    EXPECT_TRUE(isLevelUnlocked(*settings, prefix, 1));
    EXPECT_FALSE(isLevelUnlocked(*settings, prefix, 2));
  }
  EXPECT_TRUE(isVehicleBought(*settings, 0));
  EXPECT_FALSE(isVehicleBought(*settings, 1));
}

TEST_F(StoredProgress, AnyNonEmptyTextUnlocks) {
  settings->setString("Level3", "unlocked");
  settings->setString("Vehicle2", "Unlocked");
  settings->setString("ParkLevel2", "x");
  // An empty text is stored, yet it counts as locked, just like a missing key.
  settings->setString("StuntLevel2", "");
  EXPECT_TRUE(isLevelUnlocked(*settings, keys::LevelPrefix, 3));
  EXPECT_TRUE(isVehicleBought(*settings, 2));
  EXPECT_TRUE(isLevelUnlocked(*settings, keys::ParkLevelPrefix, 2));
  EXPECT_FALSE(isLevelUnlocked(*settings, keys::StuntLevelPrefix, 2));
  // The fixed key "Level" and the numbered "Level3" are different entries.
  EXPECT_FALSE(settings->hasKey(keys::Level));
}

TEST_F(StoredProgress, OnlyExactlyOneMeansSoundOn) {
  // The comparison is exact: a different case or a trailing space means off.
  const std::pair<const char*, bool> cases[] = {{"On", true},  {"off", false}, {"OFF", false},
                                                {"on", false}, {"", false},    {"On ", false}};
  for (const auto& [value, on] : cases) {
    settings->setString(keys::Audio, value);
    EXPECT_EQ(isSoundOn(*settings), on) << '"' << value << '"';
  }
  // With no key at all the sound is off too.
  settings->deleteAll();
  EXPECT_FALSE(isSoundOn(*settings));
}

TEST_F(StoredProgress, ScoreAddsAndMayFallBelowZero) {
  addScore(*settings, 50);
  addScore(*settings, -100);
  EXPECT_EQ(settings->getInt(keys::Score, 0), -50);
}

// A full balance plus a reward stays full: it must not wrap round to about -2.1 billion.
TEST_F(StoredProgress, ScoreStopsAtTheLargestAndSmallestBalance) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int balance;
    int amount;
    int after;
  };
  // The cases sit on both sides of each limit. kMax - 4 plus 5 would be one too many and stops at
  // kMax, while kMax - 6 plus 5 still fits and gives kMax - 1. kMin plus kMax is an ordinary sum,
  // -1, and must not be clamped.
  const Case cases[] = {
      {kMax, 1000, kMax},      {kMax - 5, 5, kMax},     {kMax - 4, 5, kMax},
      {kMax - 6, 5, kMax - 1}, {kMax, kMax, kMax},      {kMax, -100, kMax - 100},
      {kMin, -100, kMin},      {kMin + 50, -100, kMin}, {kMin, kMax, -1},
      {-50, 5, -45},           {0, 1000, 1000},
  };
  for (const Case& c : cases) {
    // Sets the balance outright, so no case builds on the one before.
    settings->setInt(keys::Score, c.balance);
    addScore(*settings, c.amount);
    EXPECT_EQ(settings->getInt(keys::Score, 0), c.after) << c.balance << " + " << c.amount;
  }
}

TEST_F(StoredProgress, APurchaseTakesThePriceAndOpensTheCar) {
  settings->setInt(keys::Score, 500);
  // The arguments are the car's number and then its price: 500 - 300 leaves 200.
  payForVehicle(*settings, 2, 300);
  EXPECT_EQ(settings->getInt(keys::Score, 0), 200);
  EXPECT_EQ(settings->getString(keys::numbered(keys::VehiclePrefix, 2)), keys::VehicleUnlocked);
  EXPECT_FALSE(isVehicleBought(*settings, 1));
}

TEST_F(StoredProgress, ACompletedLevelPaysAndOpensTheNextEveryTime) {
  // The second round stands for a replay: the pay is added again, 1000 then 2000, and the unlock
  // is written over itself. The 4 is the level being opened, not the one completed.
  for (int time = 1; time <= 2; ++time) {
    payAndUnlockLevel(*settings, 1000, keys::LevelPrefix, 4);
    EXPECT_EQ(settings->getInt(keys::Score, 0), 1000 * time);
    EXPECT_EQ(settings->getString("Level4"), keys::LevelUnlocked);
  }
  // Two entries, Score and Level4: the replay adds no key of its own.
  EXPECT_EQ(settings->dump().size(), 2u);
}

}  // namespace
}  // namespace vondra
