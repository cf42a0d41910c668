// A player whose game dies while buying cars keeps every purchase whole or not made at all.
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
#include "support/step_process.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using ::testing::IsEmpty;

constexpr int kStartBalance = 1000000;  // as vehicle_buyer_child starts
constexpr int kPrice = 7;

TEST(VehiclePurchaseKillTest, AKilledBuyerLeavesEachPurchaseWholeOrNotMade) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayMs(0, 150);

  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::TempDir dir;
    test::StepProcess buyer("vehicle_buyer_child", {dir.path().string()});
    ASSERT_TRUE(buyer.waitForStep(3)) << "the buyer ended early (see its stderr)";
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    const int status = buyer.kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    platform::DebugLog log;
    auto settings = platform::Settings::open(dir.path(), log);
    ASSERT_TRUE(settings->persistent());
    EXPECT_THAT(log.lines(), IsEmpty());
    int bought = 0;
    while (isVehicleBought(*settings, bought + 1)) ++bought;
    EXPECT_GE(bought, buyer.lastDone());
    // Paid for exactly the cars that are open: no coins taken for a car still locked.
    EXPECT_EQ(settings->getInt(keys::Score, -1), kStartBalance - bought * kPrice)
        << bought << " cars bought";
    // Nothing beyond them: Score and the cars 1..bought.
    EXPECT_EQ(settings->dump().size(), static_cast<std::size_t>(bought + 1));
  }
}

}  // namespace
}  // namespace vondra
