// LevelRun: a new level forgets every class-wide flag the last one left, whichever component's
// name it was set through.

#include "level/level_run.h"

#include <gtest/gtest.h>

#include "level/game_play.h"
#include "level/hit_limit.h"
#include "level/level_fail.h"
#include "level/level_outcome.h"
#include "level/time_controller.h"
#include "race/checkpoint_controller.h"
#include "tasks/indicator.h"
#include "tasks/parking_bay.h"

namespace vondra::level_test {
namespace {

// Leaves each flag as a finished level might, through the component that names it, then checks
// that one call to LevelRun::resetForNewLevel clears them. No scene is needed, since all of this
// state is class-wide.
TEST(LevelRun, ANewLevelForgetsWhatTheLastOneLeftUnderEveryComponentsName) {
  ASSERT_TRUE(LevelOutcome::fail("Time up"));
  TimeController::isTimeOver = TimeController::isGamePaused = TimeController::parktest = true;
  level::hitcount = 4;
  LevelFail::fail = true;
  // The counters get values other than zero, so that the checks below can tell a reset from a
  // value never touched.
  CheckpointController::currentcheckpoint = 3;
  indicator::leftcheckIndicator = indicator::rightcheckindicator = true;
  Parking::Success = true;
  GamePlay::env = true;

  LevelRun::resetForNewLevel();

  EXPECT_TRUE(LevelOutcome::isPlaying());
  EXPECT_EQ(LevelOutcome::failReason(), "");
  EXPECT_FALSE(TimeController::isTimeOver);
  EXPECT_FALSE(TimeController::isGamePaused);
  EXPECT_FALSE(TimeController::parktest);
  EXPECT_EQ(level::hitcount, 0);
  EXPECT_FALSE(LevelFail::fail);
  EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
  EXPECT_FALSE(indicator::leftcheckIndicator);
  EXPECT_FALSE(indicator::rightcheckindicator);
  EXPECT_FALSE(Parking::Success);
  EXPECT_TRUE(GamePlay::env) << "the rain carries over to the next level";
  // The reset keeps env, so it is cleared by hand here; otherwise the rain would carry over into
  // later tests in the same process.
  GamePlay::env = false;
}

}  // namespace
}  // namespace vondra::level_test
