// A level's stars in the store: a better result replaces a worse one, a worse never lowers it,
// a store from before stars shows none, and the stars go with the level's pay.

#include "state/stored_stars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

// Works in memory; only the restart test at the end opens a store on disk.
class StoredStars : public ::testing::Test {
 protected:
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
};

// Levels are written in plain decimal with no padding, so 12 follows the name directly.
TEST(StarsKey, IsTheModeStarsAndTheLevelNumber) {
  EXPECT_EQ(starsKey(keys::ModeWash, 3), "WashStars3");
  EXPECT_EQ(starsKey(keys::ModeStunt, 12), "StuntStars12");
  EXPECT_EQ(starsKey(keys::ModeParking, 1), "ParkingStars1");
  EXPECT_EQ(starsKey(keys::ModeRace, 8), "RaceStars8");
}

TEST_F(StoredStars, ABetterResultReplacesAWorseAndAWorseNeverLowersIt) {
  struct Step {
    int earned;
    int kept;
  };
  // The steps share one store, so each result is compared with the best so far: after 2, earning 1
  // keeps 2, and after 3 nothing lowers it.
  const std::vector<Step> steps = {{1, 1}, {2, 2}, {1, 2}, {3, 3}, {2, 3}, {1, 3}};
  for (const Step& step : steps) {
    keepBetterStars(*settings, keys::ModeParking, 4, step.earned);
    EXPECT_EQ(storedStars(*settings, keys::ModeParking, 4), step.kept) << "after " << step.earned;
  }
}

TEST_F(StoredStars, AStoreFromBeforeStarsShowsNoneAndKeepsItsKeys) {
  settings->setInt(keys::Score, 2300);
  settings->setString("Level2", "unlocked");
  settings->setString("StuntLevel3", "unlocked");
  settings->setString("ParkLevel2", "unlocked");
  // Taken before the reads, so the comparison at the end shows that asking for stars writes
  // nothing, not even a zero.
  const auto before = settings->dump();
  for (auto mode : {keys::ModeWash, keys::ModeStunt, keys::ModeParking, keys::ModeRace})
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(storedStars(*settings, mode, level), 0);
  EXPECT_EQ(settings->dump(), before);
}

TEST_F(StoredStars, StuntAndRaceShareTheirUnlocksButNotTheirStars) {
  // The 2 is the level completed and the 3 its stars. The unlock goes to the level after it,
  // StuntLevel3, while the stars stay under level 2.
  payUnlockAndStar(*settings, 100, keys::StuntLevelPrefix, keys::ModeStunt, 2, 3);
  EXPECT_EQ(storedStars(*settings, keys::ModeStunt, 2), 3);
  EXPECT_EQ(storedStars(*settings, keys::ModeRace, 2), 0);
  EXPECT_EQ(settings->getString("StuntLevel3"), "unlocked");
}

TEST_F(StoredStars, AValueOutsideOneToThreeIsReadWithinIt) {
  // Written directly, because these values test the reading side: 7 is read as 3, and -2 as 0.
  settings->setInt("WashStars1", 7);
  settings->setInt("WashStars2", -2);
  settings->setString("WashStars3", "3");  // a text is no stars
  EXPECT_EQ(storedStars(*settings, keys::ModeWash, 1), 3);
  EXPECT_EQ(storedStars(*settings, keys::ModeWash, 2), 0);
  EXPECT_EQ(storedStars(*settings, keys::ModeWash, 3), 0);
}

TEST(StoredStarsOnDisk, TheLevelsPayUnlockAndStarsAreOneCommitAndSurviveARestart) {
  // Declared outside the inner block, so the directory is still there when the store is opened a
  // second time.
  test::TempDir dir;
  {
    platform::DebugLog log;
    // This store is closed at the end of the block, so the later one has to read everything from
    // disk.
    auto settings = platform::Settings::open(dir.path(), log);
    ASSERT_TRUE(settings->persistent());
    // Stored before the commits are watched, so it is not counted; the payment then has 2 stars to
    // raise to 3.
    keepBetterStars(*settings, keys::ModeWash, 3, 2);
    std::vector<std::string> commits;
    settings->onCommit([&](const std::string& keys) { commits.push_back(keys); });
    payUnlockAndStar(*settings, 1000, keys::LevelPrefix, keys::ModeWash, 3, 3);
    // Must hold before commits[0] is read. One commit means that pay, unlock and stars cannot be
    // saved one without the others.
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_NE(commits[0].find("Score"), std::string::npos) << commits[0];
    EXPECT_NE(commits[0].find("Level4"), std::string::npos) << commits[0];
    EXPECT_NE(commits[0].find("WashStars3"), std::string::npos) << commits[0];
    // A worse replay pays again and leaves the stars.
    payUnlockAndStar(*settings, 1000, keys::LevelPrefix, keys::ModeWash, 3, 1);
  }
  platform::DebugLog log;
  auto settings = platform::Settings::open(dir.path(), log);
  // Two payments of 1000. The replay earned one star, yet the three from the first run remain.
  EXPECT_EQ(settings->getInt(keys::Score), 2000);
  EXPECT_EQ(settings->getString("Level4"), "unlocked");
  EXPECT_EQ(storedStars(*settings, keys::ModeWash, 3), 3);
}

}  // namespace
}  // namespace vondra
