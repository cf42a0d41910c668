// ParkingLot: the wheel count, the bar that follows it a step a frame, and the completion.

#include "tasks/parking_lot.h"

#include <gtest/gtest.h>

#include <vector>

#include "level/level_run.h"
#include "parking_fixture.h"

namespace vondra::tasks_test {
namespace {

using ParkingLotTest = ParkingFixture;

// Unpaired reports (a lost exit, a doubled enter) must not take the count out of 0..1.
TEST_F(ParkingLotTest, TheWheelCountStaysWithinNothingAndFull) {
  struct Case {
    std::vector<int> changes;  // +k: marker k entered, -k - 1: marker k left
    float count;
  };
  const std::vector<Case> cases{
      {{0, 1, 2}, 0.75f},
      {{0, 1, 2, 3}, 1.0f},
      {{0, 1, 2, 3, 3}, 1.0f},  // a doubled enter
      {{-1}, 0.0f},             // a release with nothing inside
      {{0, -1, -1, 1}, 0.25f},  // a doubled exit, then a marker in
      {{0, 1, 2, 3, 3, -4}, 0.75f},
  };
  for (const Case& c : cases) {
    start();
    for (int change : c.changes) {
      platform::Collider& marker =
          *markers[static_cast<std::size_t>(change >= 0 ? change : -change - 1)];
      if (change >= 0)
        lot->onTriggerEnter(marker);
      else
        lot->onTriggerExit(marker);
    }
    EXPECT_EQ(lot->count(), c.count) << "after " << c.changes.size() << " changes";
  }
}

TEST_F(ParkingLotTest, OnlyTheFourWheelMarkersCount) {
  start();
  contacts().enter(*lotZone, *body);
  contacts().enter(*lotZone, *wheels[0]);
  EXPECT_EQ(lot->count(), 0.0f);
  markersIn(*lotZone, 2);
  EXPECT_EQ(lot->count(), 0.5f);
  markerOut(*lotZone, 0);
  EXPECT_EQ(lot->count(), 0.25f);
}

TEST_F(ParkingLotTest, ThreeWheelsHoverAtThreeQuartersAndDoNotComplete) {
  start();
  markersIn(*lotZone, 3);
  frames(300);
  EXPECT_NEAR(fill(), 0.75f, 0.0101f);
  EXPECT_TRUE(shown(fullImage));
  EXPECT_FALSE(carBody->isKinematic);
  EXPECT_EQ(coins(), 0);
}

TEST_F(ParkingLotTest, AWheelOutBeforeTheBarIsFullFallsBackToThreeQuarters) {
  start();
  markersIn(*lotZone, 4);
  frames(90);
  EXPECT_GT(fill(), 0.85f);
  markerOut(*lotZone, 3);
  frames(30);
  EXPECT_NEAR(fill(), 0.75f, 0.0101f);
  frames(300);
  EXPECT_FALSE(carBody->isKinematic);
  EXPECT_EQ(coins(), 0);
}

TEST_F(ParkingLotTest, FourWheelsFillTheBarInAboutAHundredFramesAndCompleteOnce) {
  start("3");
  markersIn(*lotZone, 4);
  const int frame = framesToCompletion(200);
  EXPECT_GE(frame, 100);
  EXPECT_LE(frame, 102);
  EXPECT_EQ(fill(), 1.0f);
  EXPECT_FALSE(shown(controls));
  EXPECT_FALSE(shown(fullImage));
  EXPECT_FALSE(shown(drvCamer));
  EXPECT_TRUE(shown(firework));
  EXPECT_EQ(coins(), ParkingLot::kReward);
  EXPECT_EQ(stored("Level4"), "unlocked");
  EXPECT_TRUE(TimeController::parktest);
  EXPECT_TRUE(LevelOutcome::isDone());
  EXPECT_EQ(lot->count(), 0.0f);
  EXPECT_EQ(log.count("hello"), 1u);

  // The panel comes six seconds of scaled time later.
  seconds(5.9f);
  EXPECT_FALSE(shown(completePanel()));
  seconds(0.2f);
  EXPECT_TRUE(shown(completePanel()));

  // The bar drained; the count cannot go below 0 if a marker leaves the frozen car's bay.
  markerOut(*lotZone, 0);
  EXPECT_EQ(lot->count(), 0.0f);
  frames(120);
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_EQ(coins(), ParkingLot::kReward);
  EXPECT_EQ(log.count("hello"), 1u);
}

TEST_F(ParkingLotTest, AFullBarAfterTheLevelEndedPaysNothing) {
  struct Case {
    bool timeOver;  // the clock ran out; otherwise another outcome failed the level
    std::size_t refusals;
  };
  for (const Case c : {Case{true, 0u}, Case{false, 1u}}) {
    start();
    log.clear();
    if (c.timeOver) TimeController::isTimeOver = true;
    ASSERT_TRUE(LevelOutcome::fail());
    markersIn(*lotZone, 4);
    frames(300);
    EXPECT_EQ(fill(), 1.0f);
    EXPECT_TRUE(shown(fullImage));
    EXPECT_FALSE(carBody->isKinematic);
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(settings->hasKey("Level4"));
    EXPECT_FALSE(TimeController::parktest);
    // Said once, not once a frame.
    EXPECT_EQ(log.count("the level is already over"), c.refusals);
    LevelRun::resetForNewLevel();
  }
}

TEST_F(ParkingLotTest, TheDisplayShowsWhileAMarkerIsInsideAndHidesOnceTheBarIsEmpty) {
  start();
  frames(1);
  EXPECT_FALSE(shown(fullImage));
  markersIn(*lotZone, 1);
  frames(1);
  EXPECT_TRUE(shown(fullImage));
  frames(30);
  markerOut(*lotZone, 0);
  frames(1);
  EXPECT_TRUE(shown(fullImage));  // the bar is still draining
  frames(60);
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_FALSE(shown(fullImage));
}

TEST_F(ParkingLotTest, ThePanelWithoutAnInterfaceRootIsSkippedWithOneLine) {
  layout.uiRoot = false;
  start();
  lot->acitve();
  EXPECT_EQ(log.count("ParkingLot: no active object tagged \"UI\"; step skipped"), 1u);
}

}  // namespace
}  // namespace vondra::tasks_test
