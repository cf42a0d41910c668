// The hit limit of a level: the hits left on screen and the failure once none are left. Each
// frame the step runs after the engine's frame, as the level's own update would.

#include "level/hit_limit_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/fail_reasons.h"
#include "race/stunt_fixture.h"

namespace vondra::race_test {
namespace {

// Runs updateHitLimit by hand after each engine frame and checks the text, the failure and the
// log. Tests add to the class-wide level::hitcount, and the step turns it into hits left and fails
// the level when none remain. The helpers failed() and untouched() each check the whole set of
// effects together, so a half-applied failure satisfies neither.
class HitLimit : public StuntFixture {
 protected:
  void frame() {
    frames(1);
    updateHitLimit(*hitLimit);
  }
  // Adds `hits`, then shows one frame's text.
  std::string afterHits(int hits) {
    level::hitcount += hits;
    frame();
    return hitLimit->HitText->text;
  }
  bool failed() const {
    return shown(hitLimit->failedPanel) && !shown(hitLimit->controls) && carBody->isKinematic &&
           hitLimit->mission && TimeController::isTimeOver && LevelOutcome::isFailed();
  }
  // LevelOutcome is left out on purpose of this check's scope, so it also holds for a level that
  // was completed.
  bool untouched() const {
    return !shown(hitLimit->failedPanel) && shown(hitLimit->controls) && !carBody->isKinematic &&
           !hitLimit->mission && !TimeController::isTimeOver;
  }
};

TEST_F(HitLimit, ThreeHitsCountDownToZeroAndFailTheLevelThenTheCountGoesOn) {
  start();
  EXPECT_EQ(afterHits(0), "3");
  EXPECT_EQ(afterHits(1), "2");
  EXPECT_EQ(afterHits(1), "1");
  EXPECT_TRUE(untouched());
  EXPECT_EQ(afterHits(1), "0");
  EXPECT_TRUE(failed());
  EXPECT_EQ(afterHits(0), "0");
  EXPECT_EQ(afterHits(1), "-1");
  // Six hits against a limit of three give 3 - 6 = -3; once the limit has failed the level, the
  // text is not held at zero.
  EXPECT_EQ(afterHits(2), "-3");
}

TEST_F(HitLimit, ItFailsTheLevelForTooManyHits) {
  start();
  afterHits(3);
  ASSERT_TRUE(failed());
  EXPECT_EQ(LevelOutcome::failReason(), fail_reasons::kHitLimit);
}

TEST_F(HitLimit, NoHitsAllowedFailsOnTheFirstFrame) {
  // The limit is read while the scene is built, so it is set before start().
  layout.totalHit = 0;
  start();
  frame();
  EXPECT_EQ(hitLimit->HitText->text, "0");
  EXPECT_TRUE(failed());
}

TEST_F(HitLimit, ACompletedLevelKeepsItsOutcomeAndTheTextStillFollows) {
  start();
  level::hitcount = 2;
  frame();
  ASSERT_TRUE(LevelOutcome::complete());
  EXPECT_EQ(afterHits(1), "0");
  // Four hits would give -1, but here the limit did not fail the level and the text stays at 0.
  EXPECT_EQ(afterHits(1), "0");
  EXPECT_TRUE(untouched());
  EXPECT_TRUE(LevelOutcome::isDone());
  // Two frames ran with no hits left, yet the message appears once.
  EXPECT_EQ(log.count("level: the level is already over; the hit limit does not fail it"), 1u);
}

TEST_F(HitLimit, ALevelTheTimerFailedIsNotFailedAgain) {
  start();
  ASSERT_TRUE(LevelOutcome::fail());
  EXPECT_EQ(afterHits(3), "0");
  EXPECT_FALSE(shown(hitLimit->failedPanel));
  EXPECT_FALSE(hitLimit->mission);
}

TEST_F(HitLimit, MissingPartsAreLoggedOnceAndTheLevelStillFails) {
  start();
  hitLimit->HitText = nullptr;
  hitLimit->controls = nullptr;
  engine.destroy(*carBody);
  // A frame passes after the destroy, so the body is gone before the step looks for the car.
  frames(1);
  level::hitcount = 3;
  frame();
  // The second frame would double any message that is not limited to one.
  frame();
  for (const char* line : {"level: HitText is not set; the hits left are not shown",
                           "level: controls is not set; step skipped",
                           "no rigid body on an active \"Player\"; the car is not frozen"}) {
    EXPECT_EQ(log.count(line), 1u) << line;
  }
  // failed() reads carBody, which is destroyed here, so the panel and the flag are checked
  // directly.
  EXPECT_TRUE(shown(hitLimit->failedPanel));
  EXPECT_TRUE(hitLimit->mission);
}

}  // namespace
}  // namespace vondra::race_test
