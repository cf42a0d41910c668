// One player action, one commit: the store counts the commits of each action it is told of and
// reports an action that took more than one, since a crash between them would keep half of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/store/settings.h"
#include "support/temp_dir.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of the table: a script of writes and what the store must make of it, the same on disk
// and in memory.
struct ActionCase {
  const char* name;
  std::function<void(Settings&)> play;  // begins and ends actions, writes
  // Counts actions that took more than one commit, not the commits: an action of two or of three
  // adds one.
  int splits;
  std::vector<std::string> commits;  // every commit the listener heard, in order
};

// Writes in an action named "buy".
void inAction(Settings& s, const std::function<void()>& writes, bool own = false) {
  // With `own` true the action is counted apart from the one around it; otherwise a nested call
  // adds its commits to the outer action.
  s.beginAction(own);
  writes();
  s.endAction([] { return std::string("buy"); });
}

const ActionCase kActionCases[] = {
    {"OneWrite", [](Settings& s) { inAction(s, [&] { s.setInt("Score", 5); }); }, 0, {"Score"}},
    {"TwoWrites",
     [](Settings& s) {
       inAction(s, [&] {
         s.setInt("Score", 5);
         s.setInt("car1", 1);
       });
     },
     1,
     {"Score", "car1"}},
    {"TwoWritesTogether",
     [](Settings& s) {
       inAction(s, [&] {
         // Keys written together reach the listener as one string joined by ", ", so this is a
         // single commit and no split.
         s.writeTogether([&] {
           s.setInt("Score", 5);
           s.setInt("car1", 1);
         });
       });
     },
     0,
     {"Score, car1"}},
    {"TheSameWriteAgainIsNoCommit",
     [](Settings& s) {
       inAction(s, [&] {
         s.setInt("Score", 5);
         // Neither the same value again nor the erasing of an absent key commits, which leaves the
         // first write alone.
         s.setInt("Score", 5);
         s.deleteKey("never written");
       });
     },
     0,
     {"Score"}},
    {"AWriteAndAnErase",
     [](Settings& s) {
       // Written before the action so that the erase has something to remove. The listener hears
       // three commits, but only the last two belong to the action.
       s.setInt("old", 1);
       inAction(s, [&] {
         s.setInt("Score", 5);
         s.deleteKey("old");
       });
     },
     1,
     {"old", "Score", "old"}},
    {"EraseAllThenAWrite",
     [](Settings& s) {
       inAction(s, [&] {
         // Commits even though the store holds nothing yet, unlike deleteKey() on an absent key,
         // and is heard as "every key".
         s.deleteAll();
         s.setString("Start", "On");
       });
     },
     1,
     {"every key", "Start"}},
    {"EraseAllAndAWriteTogether",
     [](Settings& s) {
       inAction(s, [&] {
         s.writeTogether([&] {
           s.deleteAll();
           s.setString("Start", "On");
         });
       });
     },
     0,
     {"every key, Start"}},
    // A hook run by a press (a panel shown, its onEnable writing) is part of the press.
    {"ANestedCallJoinsTheOuterAction",
     [](Settings& s) {
       inAction(s, [&] {
         s.setInt("Score", 5);
         // The inner commit joins the outer one: 1 + 1 = 2, hence one split, reported once and not
         // for each level.
         inAction(s, [&] { s.setInt("car1", 1); });
       });
     },
     1,
     {"Score", "car1"}},
    {"ANestedCallAloneIsOneCommit",
     [](Settings& s) { inAction(s, [&] { inAction(s, [&] { s.setInt("car1", 1); }); }); },
     0,
     {"car1"}},
    // Each event a queue hands on in one call stands alone.
    {"AnOwnActionStandsApart",
     [](Settings& s) {
       inAction(s, [&] {
         inAction(
             s, [&] { s.setInt("Score", 5); }, true);
         // A different value from the 5 before, so it does commit. Each own action has one commit
         // and the outer has none, so two commits are heard without a split.
         inAction(
             s, [&] { s.setInt("Score", 6); }, true);
       });
     },
     0,
     {"Score", "Score"}},
    {"AnOwnActionOfTwoCommitsInsideOneOfNone",
     [](Settings& s) {
       inAction(s, [&] {
         inAction(
             s,
             [&] {
               // Both commits count for the inner action only. Were they added to the outer one as
               // well, there would be two splits.
               s.setInt("Score", 5);
               s.setInt("car1", 1);
             },
             true);
       });
     },
     1,
     {"Score", "car1"}},
    {"TheOuterActionGoesOnAfterAnOwnOne",
     [](Settings& s) {
       inAction(s, [&] {
         s.setInt("Score", 5);
         inAction(
             s, [&] { s.setInt("reward", 1); }, true);
         // The outer count must survive the inner action: Score and car1 make two commits, while
         // reward is the single commit of its own action.
         s.setInt("car1", 1);
       });
     },
     1,
     {"Score", "reward", "car1"}},
    {"WritesOutsideActionsAreNotCounted",
     [](Settings& s) {
       // With no action open, two commits in a row are heard but never make a split.
       s.setInt("Score", 5);
       s.setInt("car1", 1);
     },
     0,
     {"Score", "car1"}},
    {"EachActionCountsItsOwnCommits",
     [](Settings& s) {
       inAction(s, [&] { s.setInt("Score", 5); });
       // The count starts again with each outermost action; carried over from the first, it would
       // reach 2 here and report a split.
       inAction(s, [&] { s.setInt("car1", 1); });
     },
     0,
     {"Score", "car1"}},
    {"AnEndWithoutABeginIsIgnored",
     [](Settings& s) {
       // The ordinary action after it shows that a stray end does not upset the counting that
       // follows.
       s.endAction([] { return std::string("none"); });
       inAction(s, [&] { s.setInt("Score", 5); });
     },
     0,
     {"Score"}},
};

class SettingsActionTest : public ::testing::TestWithParam<ActionCase> {};

TEST_P(SettingsActionTest, CountsTheCommitsOfEachAction) {
  for (bool onDisk : {false, true}) {
    SCOPED_TRACE(onDisk ? "on disk" : "in memory");
    test::TempDir dir;
    // Declared before the store, and so destroyed after it: the store writes its reports here when
    // actions end, long after it was opened.
    DebugLog log;
    auto settings = onDisk ? Settings::open(dir.path(), log) : Settings::inMemory(log);
    std::vector<std::string> heard;
    // Set before the script runs, because the expected list also holds commits made ahead of an
    // action or outside one.
    settings->onCommit([&](const std::string& keys) { heard.push_back(keys); });
    GetParam().play(*settings);
    EXPECT_EQ(heard, GetParam().commits);
    EXPECT_EQ(settings->splitActions(), GetParam().splits);
    if (GetParam().splits == 0) {
      EXPECT_THAT(log.lines(), IsEmpty());
      EXPECT_EQ(settings->lastSplitAction(), "");
    } else {
      // Exactly one line is right for each case with a split, as no row expects more than one. A
      // new row with two splits would need a different check here.
      EXPECT_THAT(log.lines(), ElementsAre(settings->lastSplitAction()));
    }
  }
}

// The case name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsActionTest, ::testing::ValuesIn(kActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsActionTest, TheReportNamesTheActionAndTheKeysOfEachCommit) {
  DebugLog log;
  auto settings = Settings::inMemory(log);
  // Two commits of three keys: the report parts commits with "; " and the keys within one with ",
  // ".
  inAction(*settings, [&] {
    settings->setInt("Score", 5);
    settings->writeTogether([&] {
      settings->setInt("car1", 1);
      settings->setInt("car2", 1);
    });
  });
  EXPECT_EQ(settings->lastSplitAction(),
            "settings: buy saved one action in 2 commits (Score; car1, car2); a crash between "
            "them would keep only part of it");
  // The count goes on growing; the line tells the last.
  inAction(*settings, [&] {
    // Three commits are still one split action, so splitActions() goes from 1 to 2, and
    // lastSplitAction() now holds this report in place of the earlier one.
    settings->setInt("a", 1);
    settings->setInt("b", 1);
    settings->setInt("c", 1);
  });
  EXPECT_EQ(settings->splitActions(), 2);
  EXPECT_EQ(settings->lastSplitAction(),
            "settings: buy saved one action in 3 commits (a; b; c); a crash between them would "
            "keep only part of it");
}

// The name costs a string; it is asked for only when there is something to report.
TEST(SettingsActionTest, TheActionIsNamedOnlyWhenItIsReported) {
  DebugLog log;
  auto settings = Settings::inMemory(log);
  int asked = 0;
  const auto who = [&] {
    ++asked;
    return std::string("x");
  };
  settings->beginAction();
  settings->setInt("a", 1);
  settings->endAction(who);
  EXPECT_EQ(asked, 0);
  settings->beginAction();
  // Must differ from the 1 stored above: the same value would not commit, leaving `b` as the only
  // commit and nothing to name.
  settings->setInt("a", 2);
  settings->setInt("b", 2);
  settings->endAction(who);
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace vondra::platform
