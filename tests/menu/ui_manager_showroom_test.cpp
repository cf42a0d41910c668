// UI_Manager's showroom: browsing, the lock display, buying, selecting and the test drive.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_fixture.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::menu_test {
namespace {

using ::testing::ElementsAre;

class Showroom : public MenuFixture {
 protected:
  // The prices go into the layout before a test calls start(), which builds the menu from it. Car
  // 0 is free and cars 1 to 3 start locked.
  void SetUp() override {
    MenuFixture::SetUp();
    layout.prices = {0, 1000, 3000, 5000};
  }
  // Next stops at the last car, so this must only be given a car that exists; a higher index would
  // never be reached and the loop would not end. It moves forward only.
  void browseTo(int car) {
    while (manager->browsedCarIndex() < car) manager->Next();
  }
  // A missing key reads as empty text, so any stored text at all counts as bought.
  bool bought(int car) const {
    return !settings->getString(keys::numbered(keys::VehiclePrefix, car)).empty();
  }
};

TEST_F(Showroom, NextAndPreviousStopAtTheEnds) {
  start();
  manager->Previous();
  EXPECT_EQ(manager->browsedCarIndex(), 0);
  EXPECT_EQ(manager->specccc, 0);
  // Of the six presses three move from car 0 to car 3 and three are ignored. The index of the
  // stats panel has to stop together with the car's.
  for (int i = 0; i < 6; ++i) manager->Next();
  EXPECT_EQ(manager->browsedCarIndex(), 3);
  EXPECT_EQ(manager->specccc, 3);
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(3));
  EXPECT_THAT(shownEntries(manager->spec), ElementsAre(3));
  manager->Previous();
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(2));
  EXPECT_THAT(shownEntries(manager->spec), ElementsAre(2));
}

TEST_F(Showroom, TheStatsPanelDescribesTheStoredCarAndFollowsTheArrows) {
  settings->setInt(keys::SelectedVehicle, 2);
  start();
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(2));
  EXPECT_THAT(shownEntries(manager->spec), ElementsAre(2));
  manager->Next();
  EXPECT_THAT(shownEntries(manager->spec), ElementsAre(3));
  manager->Previous();
  manager->Previous();
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(1));
  EXPECT_THAT(shownEntries(manager->spec), ElementsAre(1));
}

TEST_F(Showroom, TheFirstCarIsSelectedWithOnePress) {
  start();
  manager->CarsSelection->setActive(true);
  manager->SaveSelectedVehicleAndAds();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(settings->getInt(keys::SelectedVehicle, -1), 0);
  EXPECT_FALSE(manager->CarsSelection->activeSelf());
  EXPECT_TRUE(manager->ModeSelection->activeSelf());
  EXPECT_TRUE(recorded(" CarSelection  SelectButton"));
}

TEST_F(Showroom, ALockedCarShowsItsLockAndPrice) {
  start();
  browseTo(3);
  EXPECT_TRUE(manager->LockIcon->activeSelf());
  EXPECT_EQ(manager->carcost->text, "5000");
  EXPECT_EQ(selectLabel(), "");
  EXPECT_EQ(manager->SelectButton->getComponent<platform::Image>()->sprite, manager->wachadd);
  manager->Previous();
  // The price text follows the locked car on show, so it reads 5000, then 3000, and 1000 when
  // browsing passes car 1.
  EXPECT_EQ(manager->carcost->text, "3000");
  // Back on the free car: the lock goes, the price text keeps its last value.
  manager->Previous();
  manager->Previous();
  EXPECT_FALSE(manager->LockIcon->activeSelf());
  EXPECT_EQ(selectLabel(), "Select");
  EXPECT_EQ(manager->carcost->text, "1000");
  EXPECT_FALSE(log.contains("unlocker"));
}

struct BuyCase {
  int balance;
  bool buys;
  int balanceAfter;
};

class ShowroomBuying : public Showroom, public ::testing::WithParamInterface<BuyCase> {};

// Car 3 costs 5000. A balance of 4999 buys nothing and stays, 5000 is enough and leaves 0, and
// 6000 leaves 1000.
TEST_P(ShowroomBuying, TheFirstPressBuysWhenTheCoinsReachThePriceTheSecondSelects) {
  const BuyCase& c = GetParam();
  settings->setInt(keys::Score, c.balance);
  start();
  manager->CarsSelection->setActive(true);
  browseTo(3);
  manager->SaveSelectedVehicleAndAds();
  EXPECT_EQ(settings->getInt(keys::Score), c.balanceAfter);
  EXPECT_EQ(bought(3), c.buys);
  EXPECT_EQ(manager->scorePannel->activeSelf(), !c.buys);
  EXPECT_EQ(selectLabel(), c.buys ? "Select" : "");
  EXPECT_EQ(manager->LockIcon->activeSelf(), !c.buys);
  EXPECT_TRUE(manager->CarsSelection->activeSelf());  // bought, not yet selected
  // Buying must not select as well; the key is written by the second press only.
  EXPECT_FALSE(settings->hasKey(keys::SelectedVehicle));
  EXPECT_TRUE(recorded(" CarSelection  SelectButton"));

  // For a bought car this press selects and takes no more coins. For a car that was too dear it is
  // refused again and changes nothing.
  manager->SaveSelectedVehicleAndAds();
  EXPECT_EQ(settings->getInt(keys::Score), c.balanceAfter);
  EXPECT_EQ(manager->ModeSelection->activeSelf(), c.buys);
  EXPECT_EQ(settings->getInt(keys::SelectedVehicle, -1), c.buys ? 3 : -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowroomBuying,
                         ::testing::Values(BuyCase{4000, false, 4000}, BuyCase{4999, false, 4999},
                                           BuyCase{5000, true, 0}, BuyCase{6000, true, 1000}),
                         [](const auto& info) {
                           return vondra::test::caseName("balance", info.param.balance);
                         });

TEST_F(Showroom, ABoughtCarStaysOpenOnTheNextStart) {
  settings->setString(keys::numbered(keys::VehiclePrefix, 2), "Unlocked");
  settings->setInt(keys::SelectedVehicle, 2);
  start();
  EXPECT_FALSE(manager->LockIcon->activeSelf());
  EXPECT_EQ(selectLabel(), "Select");
  // Starting on a bought car logs the unlock once, whereas browsing back to the free car logs
  // none.
  EXPECT_EQ(log.count("unlocker"), 1u);
}

TEST_F(Showroom, DirectCarButtonsShowTheCarAndItsPanelButLeaveTheArrowsWhereTheyWere) {
  settings->setInt(keys::Score, 3000);
  start();
  // Car1 stores its choice under the Car0 key, which Newselect works from. The browsing index
  // stays at 0, so the arrows and the direct buttons keep separate positions.
  manager->Car1(2);
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(2));
  EXPECT_THAT(shownEntries(manager->spec), ElementsAre(2));
  EXPECT_EQ(settings->getInt(keys::Car0), 2);
  EXPECT_EQ(manager->browsedCarIndex(), 0);
  EXPECT_EQ(manager->specccc, 0);
  EXPECT_TRUE(manager->LockIcon->activeSelf());
  EXPECT_EQ(manager->carcost->text, "3000");

  manager->Newselect();  // buys car 2 with exactly its price
  EXPECT_EQ(settings->getInt(keys::Score), 0);
  EXPECT_TRUE(bought(2));
  EXPECT_EQ(selectLabel(), "Select");
  // The direct path also takes two presses: the first bought the car and this one selects it.
  manager->Newselect();
  EXPECT_EQ(settings->getInt(keys::SelectedVehicle), 2);
}

class ShowroomCarGuard : public Showroom, public ::testing::WithParamInterface<int> {};

// The values 4 and -1 lie just outside the valid indices 0 to 3, and 50 lies far outside.
TEST_P(ShowroomCarGuard, ACarButtonPastTheShowroomLogsAndChangesNothing) {
  start();
  manager->Car1(GetParam());
  EXPECT_EQ(log.count("Car1(" + std::to_string(GetParam()) + ") names no car"), 1u);
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(0));
  EXPECT_THAT(shownEntries(manager->spec), ElementsAre(0));
  EXPECT_FALSE(settings->hasKey(keys::Car0));
}

TEST_P(ShowroomCarGuard, AStoredDirectCarPastTheShowroomLogsAndChangesNothing) {
  settings->setInt(keys::Car0, GetParam());
  // The balance would pay for any car, so a refusal can only come from the index.
  settings->setInt(keys::Score, 100000);
  start();
  manager->Newbuy();
  manager->Newselect();
  // Newbuy and Newselect each check the stored index for themselves, which makes two messages.
  EXPECT_EQ(log.count("stored car0 " + std::to_string(GetParam())), 2u);
  EXPECT_EQ(settings->getInt(keys::Score), 100000);
  EXPECT_FALSE(settings->hasKey(keys::SelectedVehicle));
  EXPECT_EQ(selectLabel(), "Select");
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowroomCarGuard, ::testing::Values(4, 50, -1),
                         [](const auto& info) {
                           return vondra::test::caseName("car", info.param);
                         });

TEST_F(Showroom, APriceListShorterThanTheCarsLogsAndSellsNothing) {
  start();
  // The list is cut after start(), leaving cars 2 and 3 without a price. A missing price must not
  // count as zero, or car 3 would be sold for nothing.
  manager->carPrice = {0, 1000};
  settings->setInt(keys::Score, 100000);
  browseTo(3);
  EXPECT_TRUE(log.contains("carPrice has no price for car 3"));
  manager->SaveSelectedVehicleAndAds();
  EXPECT_FALSE(bought(3));
  EXPECT_EQ(settings->getInt(keys::Score), 100000);
}

TEST_F(Showroom, TestDriveStoresTheBrowsedCarOwnedOrNotUntilTheMenuStartsAgain) {
  start();
  browseTo(3);
  // These two calls together raise the flag and store the browsed car, without any check that it
  // is owned and without marking it as bought.
  manager->Trial();
  manager->setcar();
  EXPECT_TRUE(UI_Manager::Trialbool);
  EXPECT_EQ(settings->getInt(keys::SelectedVehicle), 3);
  EXPECT_FALSE(bought(3));

  // The flag is static and outlives the scene that set it, so it is the next menu start that has
  // to clear it.
  engine.loadSceneNow("MainMenu", [](platform::Scene&) {});  // a level scene, then home
  start();
  EXPECT_FALSE(UI_Manager::Trialbool);
}

}  // namespace
}  // namespace vondra::menu_test
