// Why a level failed: each failure names its reason, and the failed panel's line under its
// title says it each time the panel opens.

#include "level/fail_reasons.h"

#include <gtest/gtest.h>

#include <string>

#include "level/fail_reason.h"
#include "level/fail_reason_label.h"
#include "level/outcome_fixture.h"
#include "platform/ui/text.h"

namespace vondra::level_test {
namespace {

// Checks the reason kept with a failed level and the line that shows it on the failed panel. Each
// table row plays a fresh level, attaches a label to the panel while it is still hidden, fails the
// level through a hazard or an enemy and reads the text. The second test needs no scene and drives
// LevelOutcome directly.
class FailReasons : public OutcomeFixture {
 protected:
  // The failed panel's line, as the level scene builds it.
  platform::Text& addReasonLine() {
    GameObject& panel = *failedPanel();
    auto& line = engine.activeScene().createObject("Reason", &panel).addComponent<platform::Text>();
    auto& reason = panel.addComponent<FailReasonLabel>();
    reason.label = &line;
    reason.fallback = "Try again!";
    line.text = reason.fallback;
    return line;
  }
};

TEST_F(FailReasons, EachFailureSaysWhyOnThePanel) {
  const struct {
    const char* name;
    const char* zoneReason;  // on hazard 0; nullptr: none
    bool enemy;
    std::string shown;
  } cases[] = {
      {"oil", fail_reasons::kOil, false, fail_reasons::kOil},
      {"off the track", fail_reasons::kFellOff, false, fail_reasons::kFellOff},
      {"a hazard that says nothing", nullptr, false, "Try again!"},
      {"an enemy car", nullptr, true, fail_reasons::kEnemyCar},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    play();
    platform::Text& line = addReasonLine();
    // The row without a reason adds no FailReason to the zone, so the line must end as the label's
    // fallback.
    if (c.zoneReason != nullptr)
      hazards[0]->gameObject().addComponent<FailReason>().text = c.zoneReason;
    if (c.enemy) {
      hit(0);
      // An enemy hit fails the level only after three seconds, while a hazard fails it at once and
      // needs no wait.
      seconds(3.1f);
    } else {
      enterHazard(0);
    }
    ASSERT_TRUE(shown(failedPanel()));
    EXPECT_EQ(line.text, c.shown);
  }
}

TEST_F(FailReasons, TheFirstFailureKeepsItsReasonAndANewLevelForgetsIt) {
  LevelOutcome::reset();
  ASSERT_TRUE(LevelOutcome::fail(fail_reasons::kTimeUp));
  // The refused call returns false and leaves the earlier reason standing.
  EXPECT_FALSE(LevelOutcome::fail(fail_reasons::kHitLimit));
  EXPECT_EQ(LevelOutcome::failReason(), fail_reasons::kTimeUp);
  LevelOutcome::reset();
  EXPECT_EQ(LevelOutcome::failReason(), "");
  ASSERT_TRUE(LevelOutcome::complete());
  EXPECT_FALSE(LevelOutcome::fail(fail_reasons::kOil));
  EXPECT_EQ(LevelOutcome::failReason(), "") << "a completed level has no reason to fail";
}

}  // namespace
}  // namespace vondra::level_test
