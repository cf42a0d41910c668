// The platform's fault lines: a fault met every frame is written once, and an unset object
// reference skips its step with one line naming the owner and the field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
namespace {

// Three frames write two lines each; of the six writes only the first frame's two reach the log.
TEST(OneTimeLog, WritesEachDistinctLineOnceAndKeepsTheirOrder) {
  DebugLog log;
  OneTimeLog faults;
  for (int frame = 0; frame < 3; ++frame) {
    faults.write(log, "Sky: no material");
    faults.write(log, "Sky: no sun");
  }
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Sky: no material", "Sky: no sun"}));
}

// What has been written is remembered by the OneTimeLog, not by the DebugLog, so two owners
// sharing one log each get their line through.
TEST(OneTimeLog, EachOwnerCountsItsOwnLines) {
  DebugLog log;
  OneTimeLog first;
  OneTimeLog second;
  first.write(log, "score is not set");
  second.write(log, "score is not set");
  EXPECT_EQ(log.count("score is not set"), 2u);
}

// Gives each test a scene with one object. `log` is declared before `engine`, which is constructed
// with it, and `panel` is a plain pointer to an object the scene made.
class UnsetField : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Guards", [this](Scene& scene) { panel = &scene.createObject("Panel"); });
  }
  DebugLog log;
  Engine engine{log};
  GameObject* panel = nullptr;
};

TEST_F(UnsetField, ASetObjectIsShownAndHiddenWithoutALine) {
  // The bool is the active state to set: false hides the panel, true shows it again.
  showOrLog(log, "Menu", panel, false, "panel");
  EXPECT_FALSE(panel->activeSelf());
  showOrLog(log, "Menu", panel, true, "panel");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(UnsetField, AnUnsetObjectIsNamedWithItsOwner) {
  showOrLog(log, "Menu", nullptr, true, "panel");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Menu: panel is not set; step skipped"});
}

// One index into the two-entry list and what should come of it.
struct EntryCase {
  const char* name;
  int index;
  bool found;
  const char* line;  // null: none
};

class UnsetEntry : public UnsetField, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(UnsetEntry, GivesTheEntryOrOneLineSayingWhyNot) {
  const EntryCase& c = GetParam();
  // A set entry and a null one: index 0 gives the panel, 1 exists but is unset, and 2 and -1 lie
  // outside, which is worded differently and includes the list's size.
  const std::vector<GameObject*> list{panel, nullptr};
  GameObject* got = entryOrLog(log, "Menu", list, c.index, "cars");
  // Each failing case must return null as well as write its line, so a caller can skip the step.
  EXPECT_EQ(got, c.found ? panel : nullptr);
  if (c.line == nullptr) {
    EXPECT_TRUE(log.lines().empty());
  } else {
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsetEntry,
    ::testing::Values(
        EntryCase{"first", 0, true, nullptr},
        EntryCase{"unset", 1, false, "Menu: cars[1] is not set; step skipped"},
        EntryCase{"past_the_end", 2, false, "Menu: cars has no entry 2 (2 entries); step skipped"},
        EntryCase{"negative", -1, false, "Menu: cars has no entry -1 (2 entries); step skipped"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra::platform
