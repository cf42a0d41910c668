// GamePlay's road out of a level: the next-level sequence through the in-scene level selection,
// the stored level, the reload, restart, home and skip.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "level/level_fixture.h"
#include "platform/ui/selection.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::level_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives GamePlay through the ways out of a level and checks the stored keys, the panels, the ad
// requests and the number of scene builds. Tests store their keys and adjust the layout before
// start(), then call an operation on the director and step frames to just before and just after
// each delay. next() leads to the level selection, a button there stores the level, and
// nextlevel() reloads the scene that plays it. The locked and open level lists begin at level 2,
// so entry 0 stands for level 2.
class NextLevel : public LevelFixture {
 protected:
  void completed() { director->levelcomp->setActive(true); }
  void press(const std::string& name) {
    GameObject* button = director->levelselectionss->findChild(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->getComponent<platform::Button>()->press()) << name;
  }
};

TEST_F(NextLevel, NextShowsTheSelectionFiveSecondsLaterWithOneInterstitialBetween) {
  store(keys::Mode, "Wash");
  store(keys::numbered(keys::LevelPrefix, 3), "unlocked");
  start();
  completed();
  // Taken after completed(), so requests made up to that point are not counted against next().
  const int asksBefore = interstitialAsks();
  director->next();
  EXPECT_TRUE(shown(director->loading));
  EXPECT_TRUE(recorded(" WashMode_GamePlay  Next"));
  frames(118);  // 1.98 s
  EXPECT_EQ(interstitialAsks(), asksBefore);
  // Together 122 frames, or 2.03 s, so the request falls due at about two seconds.
  frames(4);
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
  EXPECT_FALSE(shown(director->levelselectionss));
  frames(180);  // 5.03 s in all
  EXPECT_TRUE(shown(director->levelselectionss));
  EXPECT_FALSE(shown(director->loading));
  EXPECT_FALSE(shown(director->levelcomp));
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
  // The key for level 3 opens entry 1, as entries start at level 2. The locked list shows exactly
  // the others.
  EXPECT_THAT(shownEntries(director->Levels), ElementsAre(1));
  EXPECT_THAT(shownEntries(director->LockedLevels), ElementsAre(0, 2, 3, 4));
}

// The prefix names the family of unlock keys the mode should read; refreshed is false for a mode
// that leaves both lists alone.
struct LockCase {
  const char* mode;
  std::string_view prefix;
  bool refreshed;
};

class Locks : public NextLevel, public ::testing::WithParamInterface<LockCase> {};

TEST_P(Locks, TheRunningModesUnlockKeysDecide) {
  const LockCase& c = GetParam();
  store(keys::Mode, c.mode);
  store(keys::numbered(c.prefix, 2), "unlocked");
  store(keys::numbered(c.prefix, 6), "unlocked");
  start();
  director->next();
  // Just over the five seconds after which the selection appears.
  frames(302);
  if (c.refreshed) {
    // Levels 2 and 6 are unlocked, which are entries 0 and 4.
    EXPECT_THAT(shownEntries(director->Levels), ElementsAre(0, 4));
    EXPECT_THAT(shownEntries(director->LockedLevels), ElementsAre(1, 2, 3));
  } else {
    // Left as the scene built them.
    EXPECT_EQ(shownEntries(director->Levels).size(), director->Levels.size());
  }
}

// Race gets stunt keys only to have something stored; its lists must stay unchanged all the same.
INSTANTIATE_TEST_SUITE_P(Modes, Locks,
                         ::testing::Values(LockCase{"Wash", keys::LevelPrefix, true},
                                           LockCase{"Stunt", keys::StuntLevelPrefix, true},
                                           LockCase{"Parking", keys::ParkLevelPrefix, true},
                                           LockCase{"Race", keys::StuntLevelPrefix, false}),
                         [](const auto& info) { return vondra::test::caseName(info.param.mode); });

TEST_F(NextLevel, FewerLockedLooksThanButtonsAreLoggedAndTheOpenButtonsStillRefreshed) {
  // Five level buttons but three locked looks, so entries 3 and 4 of the locked list do not exist.
  layout.lockedLevelButtons = 3;
  store(keys::numbered(keys::LevelPrefix, 6), "unlocked");
  start();
  director->WashLocker();
  EXPECT_EQ(log.count("LockedLevels has no entry 3"), 1u);
  EXPECT_EQ(log.count("LockedLevels has no entry 4"), 1u);
  // Level 6 is entry 4, whose locked look is missing, yet its open button must still appear.
  EXPECT_THAT(shownEntries(director->Levels), ElementsAre(4));
  EXPECT_THAT(shownEntries(director->LockedLevels), ElementsAre(0, 1, 2));
}

TEST_F(NextLevel, WithoutAnAdManagerTheSelectionStillComes) {
  layout.adsManager = false;
  start();
  director->next();
  // The missing manager must not cut the sequence short: the selection still arrives after five
  // seconds.
  frames(302);
  EXPECT_TRUE(shown(director->levelselectionss));
  EXPECT_EQ(log.count("no ad manager; the interstitial is skipped"), 1u);
}

struct SaveCase {
  const char* button;  // nullptr: nothing selected
  const char* stored;  // what "Level" holds afterwards
  bool offersStart;
  const char* logged;
};

class SaveLevel : public NextLevel, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveLevel, StoresOnlyALevelNumber) {
  const SaveCase& c = GetParam();
  // A known earlier value, so a refused save shows as "2" left in place.
  store(keys::Level, "2");
  start();
  director->levelselectionss->setActive(true);
  // A named case goes through the button's own press; the null case calls the operation directly
  // with nothing selected.
  if (c.button != nullptr)
    press(c.button);
  else
    director->SaveSelectedLevel();
  EXPECT_EQ(settings->getString(keys::Level), c.stored);
  EXPECT_EQ(shown(director->nextBtns), c.offersStart);
  // Exactly one event for an accepted level and none for a refused one, so start() must not record
  // any itself.
  EXPECT_EQ(analytics->events().size(), c.offersStart ? 1u : 0u);
  if (c.offersStart) {
    EXPECT_TRUE(recorded(std::string(" WashMode_LevelNo ") + c.button + " Select"));
  }
  if (c.logged != nullptr) {
    EXPECT_EQ(log.count(c.logged), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveLevel,
    ::testing::Values(SaveCase{"5", "5", true, nullptr}, SaveCase{"1", "1", true, nullptr},
                      SaveCase{"Back", "2", false, "\"Back\" is not a level number"},
                      SaveCase{nullptr, "2", false, "with no selected level button"}),
    [](const auto& info) { return vondra::test::caseName("button", info.param.button); });

TEST_F(NextLevel, NextLevelReloadsTheRunningSceneWithTheStoredLevel) {
  store(keys::Mode, "Parking");
  store(keys::Level, "1");
  start(kParkingScene);
  director->levelselectionss->setActive(true);
  press("4");
  // Read after the press, so the single request counted below belongs to nextlevel(), which asks
  // at once and not after the delay.
  const int asksBefore = interstitialAsks();
  director->nextlevel();
  EXPECT_TRUE(shown(director->loading));
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
  frames(118);
  EXPECT_EQ(builds, 1);
  // The reload comes between 118 and 122 frames, about two seconds after the call.
  frames(4);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine.activeScene().name(), "VondraParking");
  frames(1);
  // The level pressed before the reload is the one played after it, replacing the stored "1";
  // level 4 is entry 3.
  EXPECT_EQ(director->playedLevel(), 4);
  EXPECT_THAT(shownEntries(director->PlayLevels), ElementsAre(3));
}

TEST_F(NextLevel, RestartReloadsTheRunningSceneATenthLater) {
  store(keys::Mode, "Stunt");
  start(kStuntScene);
  engine.time().timeScale = 0.0f;  // from the pause panel
  director->Restart();
  // The clock must run again here: a delay counted in game time would never end at scale zero.
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(recorded(" WashMode_GamePlay  Restart"));
  frames(4);
  EXPECT_EQ(builds, 1);
  // Seven frames make 0.117 s, while the four before made only 0.067 s, so the reload falls on
  // either side of a tenth.
  frames(3);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine.activeScene().name(), "VondraStunt");
}

TEST_F(NextLevel, HomeMarksTheHoldScreenAndLoadsTheMenu) {
  start();
  director->MainMenu();
  EXPECT_EQ(settings->getString(keys::Hold), "no");
  EXPECT_TRUE(recorded(" WashMode_GamePlay  Home"));
  // The menu is not expected until a frame has run, so the active scene is read only after one.
  frames(1);
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
}

TEST_F(NextLevel, SkipOpensTheNextWashLevelWithoutLeaving) {
  store(keys::Mode, "Parking");
  store(keys::Level, "5");
  start(kParkingScene);
  director->Skip();
  // Stored level 5 plus one gives 6, written under the wash prefix although the mode is Parking.
  EXPECT_EQ(settings->getString(keys::numbered(keys::LevelPrefix, 6)), "unlocked");
  EXPECT_FALSE(settings->hasKey(keys::numbered(keys::ParkLevelPrefix, 6)));
  // Ten frames are 0.167 s, longer than Restart's delay, so a reload on that delay would show in
  // builds.
  frames(10);
  EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace vondra::level_test
