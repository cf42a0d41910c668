// A player whose game dies while buying cars keeps every purchase whole or not made at all.
#include <gtest/gtest.h>

#include <string>

#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"
#include "support/killed_runs.h"

namespace vondra {
namespace {

constexpr int kStartBalance = 1000000;  // as vehicle_buyer_child starts
constexpr int kPrice = 7;

TEST(VehiclePurchaseKillTest, AKilledBuyerLeavesEachPurchaseWholeOrNotMade) {
  test::forEachKilledRun("vehicle_buyer_child", 12, [](platform::Settings& store, int lastDone) {
    int bought = 0;
    while (isVehicleBought(store, bought + 1)) ++bought;
    EXPECT_GE(bought, lastDone);
    // Paid for exactly the cars that are open: no coins taken for a car still locked.
    EXPECT_EQ(store.getInt(keys::Score, -1), kStartBalance - bought * kPrice)
        << bought << " cars bought";
    // Nothing beyond them: Score and the cars 1..bought.
    EXPECT_EQ(store.dump().size(), static_cast<std::size_t>(bought + 1));
  });
}

}  // namespace
}  // namespace vondra
