// A player whose game dies while completing levels keeps each completion whole: no level paid
// without its stars, no stars without the pay.
#include <gtest/gtest.h>

#include <string>

#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"
#include "state/stored_stars.h"
#include "support/killed_runs.h"

namespace vondra {
namespace {

constexpr int kReward = 100;  // as level_payer_child pays

TEST(LevelStarsKillTest, AKilledCompletionLeavesPayUnlockAndStarsTogetherOrNone) {
  test::forEachKilledRun("level_payer_child", 12, [](platform::Settings& store, int lastDone) {
    int completed = 0;
    while (isLevelUnlocked(store, keys::ParkLevelPrefix, completed + 2)) ++completed;
    EXPECT_GE(completed, lastDone);
    EXPECT_EQ(store.getInt(keys::Score, -1), completed * kReward) << completed << " paid";
    // Every paid level has its stars; the level after the last paid has none.
    for (int level = 1; level <= completed; ++level)
      EXPECT_EQ(storedStars(store, keys::ModeParking, level), 1 + level % 3) << level;
    EXPECT_EQ(storedStars(store, keys::ModeParking, completed + 1), 0);
    // Nothing beyond them: Score, and an unlock and stars per level.
    EXPECT_EQ(store.dump().size(), static_cast<std::size_t>(1 + 2 * completed));
  });
}

}  // namespace
}  // namespace vondra
