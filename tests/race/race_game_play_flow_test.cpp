// RaceGamePlay during and after a race: pause and resume, restart and home, and the road from
// the race-complete panel through the in-scene level selection to the next race.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "race/race_fixture.h"
#include "support/case_name.h"

namespace vondra::race_test {
namespace {

using ::testing::ElementsAre;

// Plays a started race through the director's own calls and checks what a player would notice:
// panels, time scale, recorded events, interstitial asks and scene builds. Tests that need stored
// keys write them before start(), because the scene is set up from them. Timed sequences advance
// only as the test runs frames, so the waits are checked by frame counts just before and just
// after the expected moment. The parameterised suites below share this fixture and its press()
// helper, which works a button found by name under the selection panel.
class RaceFlow : public RaceFixture {
 protected:
  // The ASSERT macros return from this helper, not from the calling test. A button that is absent
  // or refuses the press is therefore reported as a failure while the test's later checks still
  // run.
  void press(const std::string& name) {
    GameObject* button = selection->findChild(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->getComponent<platform::Button>()->press()) << name;
  }
};

TEST_F(RaceFlow, PauseStopsTheGameUnderItsPanelAndResumeGivesTheControlsBack) {
  start();
  seconds(4.1f);
  // The controls must be up before the pause; otherwise the check that pause() hides them would
  // pass without proving anything.
  ASSERT_TRUE(shown(controls));
  director->pause();
  EXPECT_FALSE(shown(controls));
  EXPECT_TRUE(shown(director->pausedPanel));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(recorded("RacingMode_Pause Select"));
  director->resume();
  EXPECT_TRUE(shown(controls));
  EXPECT_FALSE(shown(director->pausedPanel));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(recorded("RacingMode_ResumeBtn Select"));
}

// One way out of a paused race: the operation's name in the director's type info, the scene that
// must be active one frame later, and the analytics event.
struct LeaveCase {
  const char* operation;
  const char* scene;
  const char* event;
};

class RaceLeave : public RaceFlow, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(RaceLeave, LoadsItsSceneAtTheEndOfTheFrameAndRecordsItsEvent) {
  const LeaveCase& c = GetParam();
  start();
  director->pause();
  // start() has already built the scene once, so the later check works on the difference.
  const int buildsBefore = builds;
  // The lookup is asserted first because the next line dereferences its result.
  ASSERT_NE(director->typeInfo().findOperation(c.operation), nullptr);
  director->typeInfo().findOperation(c.operation)->call(*director, "");
  // The load is only asked for; the event is recorded in the same call.
  EXPECT_TRUE(engine.loadPending());
  EXPECT_TRUE(recorded(c.event));
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), c.scene);
  // The counter rises when the racing scene is built. A restart adds 1; going home loads MainMenu
  // and adds 0.
  EXPECT_EQ(builds, buildsBefore + (std::string(c.scene) == "RacingScene" ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RaceLeave,
    ::testing::Values(LeaveCase{"restartLevel", "RacingScene", "RacingMode_RestartBtn Select"},
                      LeaveCase{"home", "MainMenu", "RacingMode_HomeBtn Select"}),
    [](const auto& info) { return vondra::test::caseName(info.param.operation); });

TEST_F(RaceFlow, NextShowsTheSelectionThreeAndAHalfSecondsLaterWithOneInterstitialBetween) {
  // The first button belongs to level 2, so level n sits at index n - 2. Unlocking level 3 must
  // show Levels[1] and leave the locked looks 0 and 2 for levels 2 and 4.
  store(keys::numbered(keys::StuntLevelPrefix, 3), "unlocked");
  start();
  completePanel->setActive(true);
  // Asks made while the scene started must not count, so the checks below compare with this
  // number.
  const int asksBefore = interstitialAsks();
  director->next();
  EXPECT_FALSE(shown(completePanel));
  EXPECT_TRUE(shown(director->loadingPanel));
  EXPECT_TRUE(recorded("RacingMode_NextBtn Select"));
  // The locks are refreshed at once, before the wait.
  EXPECT_THAT(shownEntries(director->Levels), ElementsAre(1));
  EXPECT_THAT(shownEntries(director->LockedLevels), ElementsAre(0, 2));
  frames(89);  // 1.48 s
  EXPECT_EQ(interstitialAsks(), asksBefore);
  // 91 frames are 1.52 s, so the ask falls between 1.48 s and here, at about one and a half
  // seconds.
  frames(2);
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
  frames(118);  // 3.48 s
  EXPECT_FALSE(shown(selection));
  // 89 + 2 + 118 frames were 209, still short of 3.5 s; these two make 211, or 3.52 s, and the
  // selection must be up.
  frames(2);
  EXPECT_TRUE(shown(selection));
  EXPECT_FALSE(shown(director->loadingPanel));
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
}

// Both sequences wait in scaled time. With the scale at 0 they show the loading panel and go no
// further, and they continue once the scale is back at 1.
TEST_F(RaceFlow, TheSequencesStandStillWhileTheGameIsStopped) {
  for (const char* operation : {"next", "nextlevel"}) {
    // Each round starts a fresh scene, so the second operation does not inherit the panels the
    // first one left.
    start();
    const int buildsBefore = builds;
    engine.time().timeScale = 0.0f;
    director->typeInfo().findOperation(operation)->call(*director, "");
    EXPECT_TRUE(shown(director->loadingPanel)) << operation;
    // Five seconds of frames exceed the three and a half the sequences need, so one that ignored
    // the time scale would have finished here.
    seconds(5.0f);
    EXPECT_FALSE(shown(selection)) << operation;
    EXPECT_EQ(builds, buildsBefore) << operation;
    engine.time().timeScale = 1.0f;
    seconds(3.6f);
    // next ends in the selection, nextlevel in a reload.
    EXPECT_TRUE(std::string(operation) == "next" ? shown(selection) : builds == buildsBefore + 1)
        << operation;
  }
}

struct FlagCase {
  const char* flag;  // what "StuntLevel3" holds; nullptr: nothing
  bool open;
};

class RaceFlags : public RaceFlow, public ::testing::WithParamInterface<FlagCase> {};

// A flag that was never stored and one stored as empty text both keep the level locked. Any other
// text opens it, not just "unlocked".
TEST_P(RaceFlags, AnyTextOpensTheLevel) {
  const FlagCase& c = GetParam();
  if (c.flag != nullptr) store(keys::numbered(keys::StuntLevelPrefix, 3), c.flag);
  start();
  director->StuntLocker();
  // activeSelf() reads the button's own switch, so the result does not depend on whether the
  // panels above it are shown.
  EXPECT_EQ(director->Levels[1]->activeSelf(), c.open);
  EXPECT_EQ(director->LockedLevels[1]->activeSelf(), !c.open);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceFlags,
                         ::testing::Values(FlagCase{nullptr, false}, FlagCase{"", false},
                                           FlagCase{"unlocked", true}, FlagCase{"x", true}),
                         [](const auto& info) {
                           return vondra::test::caseName("flag", info.param.flag);
                         });

// The two lockers read different key families but switch the same buttons. Level 2 of the wash
// flags opens index 0; the later StuntLocker() opens index 2 for level 4 and must also close index
// 0 again.
TEST_F(RaceFlow, WashLockerReadsTheWashFlags) {
  store(keys::numbered(keys::LevelPrefix, 2), "unlocked");
  store(keys::numbered(keys::StuntLevelPrefix, 4), "unlocked");
  start();
  director->WashLocker();
  EXPECT_THAT(shownEntries(director->Levels), ElementsAre(0));
  director->StuntLocker();
  EXPECT_THAT(shownEntries(director->Levels), ElementsAre(2));
}

TEST_F(RaceFlow, AMissingLockedLookIsLoggedAndItsOpenButtonStillFollowsItsFlag) {
  // One locked look for three levels leaves entries 1 and 2 absent. Each absence is logged once,
  // and the loop must still reach level 4's open button at index 2.
  layout.lockedLevelButtons = 1;
  store(keys::numbered(keys::StuntLevelPrefix, 4), "unlocked");
  start();
  director->StuntLocker();
  EXPECT_EQ(log.count("LockedLevels has no entry 1"), 1u);
  EXPECT_EQ(log.count("LockedLevels has no entry 2"), 1u);
  EXPECT_THAT(shownEntries(director->Levels), ElementsAre(2));
  EXPECT_THAT(shownEntries(director->LockedLevels), ElementsAre(0));
}

struct SaveCase {
  const char* button;  // nullptr: nothing selected
  const char* stored;  // what "StuntLevel" holds afterwards
  bool offersNext;
  // nullptr: the log is not checked
  const char* logged;
};

class RaceSaveLevel : public RaceFlow, public ::testing::WithParamInterface<SaveCase> {};

// "2" is stored beforehand so that a refused choice can be told from an accepted one: it must
// leave the old number in place, offer no next button and record no event.
TEST_P(RaceSaveLevel, StoresOnlyALevelNumber) {
  const SaveCase& c = GetParam();
  store(keys::StuntLevel, "2");
  start();
  selection->setActive(true);
  // Without a button the director is called directly, which leaves it with no selected button to
  // read a level from.
  if (c.button != nullptr)
    press(c.button);
  else
    director->SaveSelectedLevel();
  EXPECT_EQ(settings->getString(keys::StuntLevel), c.stored);
  EXPECT_EQ(shown(director->nextBtns), c.offersNext);
  EXPECT_EQ(analytics->events().size(), c.offersNext ? 1u : 0u);
  if (c.offersNext) {
    // The leading space is part of the recorded event name.
    EXPECT_TRUE(recorded(std::string(" RacingMode_LevelNo ") + c.button + " Select"));
  }
  if (c.logged != nullptr) {
    EXPECT_EQ(log.count(c.logged), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaceSaveLevel,
    ::testing::Values(SaveCase{"4", "4", true, nullptr}, SaveCase{"1", "1", true, nullptr},
                      SaveCase{"Back", "2", false, "\"Back\" is not a level number"},
                      SaveCase{nullptr, "2", false, "with no selected level button"}),
    [](const auto& info) { return vondra::test::caseName("button", info.param.button); });

// The race starts on level 1 and the press stores 3, which takes effect only when the scene is
// built again.
TEST_F(RaceFlow, NextLevelReloadsTheSceneForTheChosenLevelAfterAnInterstitial) {
  store(keys::StuntLevel, "1");
  start();
  selection->setActive(true);
  press("3");
  const int asksBefore = interstitialAsks();
  director->nextlevel();
  EXPECT_TRUE(shown(director->loadingPanel));
  EXPECT_TRUE(recorded("RacingMode_Level Select"));
  frames(91);
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
  frames(118);
  // 209 frames, or 3.48 s, have passed: the scene is still the first build. Two more frames bring
  // the reload.
  EXPECT_EQ(builds, 1);
  frames(2);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(director->playedLevel(), 3);
  // Tracks count from 0 and levels from 1, so level 3 shows track 2.
  EXPECT_THAT(shownEntries(tracks), ElementsAre(2));
}

// The missing ad manager costs one log line, not the sequence: the selection still appears within
// 3.6 s.
TEST_F(RaceFlow, WithoutAnAdManagerTheSequencesGoStraightOn) {
  layout.adsManager = false;
  start();
  director->next();
  seconds(3.6f);
  EXPECT_TRUE(shown(selection));
  EXPECT_EQ(log.count("no ad manager; the interstitial is skipped"), 1u);
}

}  // namespace
}  // namespace vondra::race_test
