// LevelfailPanel: a fail zone of the race track.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "race/race_fixture.h"

namespace vondra::race_test {
namespace {

using ::testing::IsEmpty;

using RaceFailZone = RaceFixture;

TEST_F(RaceFailZone, TheBodyEnteringFailsTheRaceAtOnce) {
  // Choosing car 2 shows that the car on screen is hidden, not just the first in the list.
  settings->setInt(keys::SelectedVehicle, 2);
  start();
  seconds(4.1f);
  fall();
  EXPECT_TRUE(shown(failPanel));
  EXPECT_FALSE(shown(controls));
  EXPECT_THAT(shownEntries(cars), IsEmpty());
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(LevelOutcome::isFailed());
}

TEST_F(RaceFailZone, HidesTheCarShownNotTheOneStored) {
  settings->setInt(keys::SelectedVehicle, 7);  // no such car: car 0 is shown
  start();
  fall();
  EXPECT_FALSE(cars[0]->activeSelf());
  EXPECT_TRUE(shown(failPanel));
}

TEST_F(RaceFailZone, OtherCollidersPassThrough) {
  start();
  contacts().enter(*failZone, collider("bus"));
  EXPECT_FALSE(shown(failPanel));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(LevelOutcome::isPlaying());
}

TEST_F(RaceFailZone, AFinishedRaceCannotFail) {
  start();
  seconds(4.1f);
  // The finish comes first and settles the outcome, so the fall after it must change nothing. The
  // clock has to keep running too, as the complete panel's three-second wait depends on it.
  cross();
  fall();
  EXPECT_FALSE(shown(failPanel));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(log.count("LevelfailPanel: the race is already over; the fail zone is ignored"), 1u);
  seconds(3.1f);
  EXPECT_TRUE(shown(completePanel));
}

TEST_F(RaceFailZone, WithoutADirectorTheGameStillStops) {
  layout.director = false;
  start();
  // No director means no car is shown, so the test switches one on; collider() then takes the
  // first active car, here car 1.
  cars[1]->setActive(true);
  fall();
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_EQ(log.count("no RaceGamePlay; the failed panel is not shown"), 1u);
}

}  // namespace
}  // namespace vondra::race_test
