// ImpossibleParkingLot: the stunt track's final zone, once per zone and never after a failure.

#include "tasks/parking_impossible_lot.h"

#include <gtest/gtest.h>

#include "level/level_run.h"
#include "parking_fixture.h"

namespace vondra::tasks_test {
namespace {

using ImpossibleParkingLotTest = ParkingFixture;

// The two-second wait is bracketed from both sides: at 1.9 s nothing has changed, at 2.1 s the car
// is frozen and the panel is up. The unlock must land on StuntLevel4 and leave Level4 unset, so
// that finishing a stunt level opens nothing in the other series.
TEST_F(ImpossibleParkingLotTest, TheBodyCompletesTheStuntLevelTwoSecondsAfterEntering) {
  start("3");
  contacts().enter(*finalTrigger, *body);
  seconds(1.9f);
  EXPECT_FALSE(carBody->isKinematic);
  EXPECT_FALSE(shown(completePanel()));
  seconds(0.2f);
  EXPECT_TRUE(carBody->isKinematic);
  EXPECT_FALSE(shown(controls));
  EXPECT_TRUE(shown(completePanel()));
  EXPECT_EQ(coins(), ImpossibleParkingLot::kReward);
  EXPECT_EQ(stored("StuntLevel4"), "unlocked");
  EXPECT_FALSE(settings->hasKey("Level4"));
  EXPECT_TRUE(TimeController::parktest);
  EXPECT_EQ(log.count("hello"), 1u);
}

TEST_F(ImpossibleParkingLotTest, OtherCollidersStartNothing) {
  start();
  contacts().enter(*finalTrigger, *markers[0]);
  contacts().enter(*finalTrigger, *wheels[1]);
  // Longer than the two-second wait, so a completion wrongly begun by either collider would show
  // by now.
  seconds(3.0f);
  EXPECT_FALSE(carBody->isKinematic);
  EXPECT_EQ(coins(), 0);
}

TEST_F(ImpossibleParkingLotTest, DrivingInOutAndInPaysOnce) {
  start();
  contacts().enter(*finalTrigger, *body);
  seconds(0.5f);
  // Leaving does not cancel the running wait, and the second entry is refused with a log line
  // instead of starting another.
  contacts().exit(*finalTrigger, *body);
  contacts().enter(*finalTrigger, *body);
  seconds(3.0f);
  EXPECT_EQ(coins(), ImpossibleParkingLot::kReward);
  EXPECT_EQ(log.count("hello"), 1u);
  EXPECT_EQ(log.count("no second completion"), 1u);
}

TEST_F(ImpossibleParkingLotTest, AFailureInsideTheWaitPaysNothing) {
  for (bool byTimer : {true, false}) {
    start();
    contacts().enter(*finalTrigger, *body);
    seconds(1.0f);
    if (byTimer) TimeController::isTimeOver = true;
    ASSERT_TRUE(LevelOutcome::fail());
    // 2.5 s after entering, so the wait has run out on a level that failed at 1.0 s.
    seconds(1.5f);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(shown(completePanel()));
    EXPECT_FALSE(TimeController::parktest);
    EXPECT_FALSE(settings->hasKey("StuntLevel4"));
    LevelRun::resetForNewLevel();
  }
  // The log is kept across both passes: one refusal each, with the clock run out or not.
  EXPECT_EQ(log.count("ImpossibleParkingLot: the level is already over; no completion"), 2u);
}

TEST_F(ImpossibleParkingLotTest, WaitIsReachedByName) {
  start();
  const platform::OperationInfo* wait = finalZone->typeInfo().findOperation("Wait");
  ASSERT_NE(wait, nullptr);
  // Called without any contact, the operation runs the same two-second wait through to the reward.
  wait->call(*finalZone, {});
  seconds(2.1f);
  EXPECT_EQ(coins(), ImpossibleParkingLot::kReward);
}

}  // namespace
}  // namespace vondra::tasks_test
