// A player whose game dies while completing levels keeps each completion whole: no level paid
// without its stars, no stars without the pay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"
#include "state/stored_stars.h"
#include "support/step_process.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using ::testing::IsEmpty;

constexpr int kReward = 100;  // as level_payer_child pays

TEST(LevelStarsKillTest, AKilledCompletionLeavesPayUnlockAndStarsTogetherOrNone) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayMs(0, 150);

  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::TempDir dir;
    test::StepProcess payer("level_payer_child", {dir.path().string()});
    ASSERT_TRUE(payer.waitForStep(3)) << "the payer ended early (see its stderr)";
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    const int status = payer.kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    platform::DebugLog log;
    auto settings = platform::Settings::open(dir.path(), log);
    ASSERT_TRUE(settings->persistent());
    EXPECT_THAT(log.lines(), IsEmpty());
    int completed = 0;
    while (isLevelUnlocked(*settings, keys::ParkLevelPrefix, completed + 2)) ++completed;
    EXPECT_GE(completed, payer.lastDone());
    EXPECT_EQ(settings->getInt(keys::Score, -1), completed * kReward) << completed << " paid";
    // Every paid level has its stars; the level after the last paid has none.
    for (int level = 1; level <= completed; ++level)
      EXPECT_EQ(storedStars(*settings, keys::ModeParking, level), 1 + level % 3) << level;
    EXPECT_EQ(storedStars(*settings, keys::ModeParking, completed + 1), 0);
    // Nothing beyond them: Score, and an unlock and stars per level.
    EXPECT_EQ(settings->dump().size(), static_cast<std::size_t>(1 + 2 * completed));
  }
}

}  // namespace
}  // namespace vondra
