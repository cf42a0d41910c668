// A player whose game dies while buying cars in the profile menu keeps each purchase whole or
// not made: the game is killed right after each commit of a run of purchases in turn, the very
// moment a purchase saved in two commits would lose its car and keep the coins taken.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <climits>
#include <string>
#include <vector>

#include "garage/car_selection.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "scenes/build_list.h"
#include "state/stored_keys.h"
#include "support/step_process.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

constexpr int kStartBalance = 10000000;  // as profile_buyer_child starts

// The prices of the profile menu's cars, as its scene sets them.
std::vector<int> carPrices() {
  platform::DebugLog log;
  auto settings = platform::Settings::inMemory(log);
  platform::Engine engine(log);
  engine.setSettings(settings.get());
  engine.setBuildList(scenes::buildList());
  engine.loadSceneNow(engine.sceneIndex(scenes::kProfile));
  return car_selection::instance != nullptr ? car_selection::instance->car_amount
                                            : std::vector<int>{};
}

TEST(ProfilePurchaseKillTest, AKillAfterAnyCommitLeavesEveryPurchaseWholeOrNotMade) {
  const std::vector<int> prices = carPrices();
  ASSERT_GE(prices.size(), 3u);
  // One kill after the commit of each purchase in turn.
  for (int killAt = 1; killAt < static_cast<int>(prices.size()); ++killAt) {
    SCOPED_TRACE("killed after commit " + std::to_string(killAt));
    test::TempDir dir;
    test::StepProcess buyer("profile_buyer_child", {dir.path().string(), std::to_string(killAt)});
    EXPECT_FALSE(buyer.waitForStep(INT_MAX));  // it prints no steps; this waits for its end
    const int status = buyer.kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "status " << status << " (see the buyer's stderr)";

    platform::DebugLog log;
    auto settings = platform::Settings::open(dir.path(), log);
    ASSERT_TRUE(settings->persistent());
    int paid = 0;
    int owned = 0;
    for (std::size_t car = 1; car < prices.size(); ++car) {
      if (settings->getInt(keys::numbered(keys::CarOwnedPrefix, static_cast<int>(car)), 0) != 1)
        continue;
      ++owned;
      paid += prices[car];
    }
    // Paid for exactly the cars that are owned: no coins taken for a car still locked.
    EXPECT_EQ(settings->getInt(keys::Score, -1), kStartBalance - paid) << owned << " cars owned";
    // Each commit was one whole purchase, bought in turn.
    EXPECT_EQ(owned, killAt);
    for (int car = 1; car <= owned; ++car)
      EXPECT_EQ(settings->getInt(keys::numbered(keys::CarOwnedPrefix, car), 0), 1) << "car " << car;
  }
}

}  // namespace
}  // namespace vondra
