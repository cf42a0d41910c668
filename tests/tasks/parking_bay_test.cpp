// Parking: the four wheel flags and what the bay hides at the start.

#include "tasks/parking_bay.h"

#include <gtest/gtest.h>

#include "parking_fixture.h"

namespace vondra::tasks_test {
namespace {

using ParkingBayTest = ParkingFixture;

// Takes a Parking bay through the scene start and reported wheel contacts, then reads back its
// flags, the objects it hides and currentparking. Each test calls start() to build the scene and
// frames(1) to let it run once before looking at the bay or reporting a contact. The table turns a
// wheel index into a member pointer, so one index picks the same wheel in wheels, kWheelTags and
// the flags.
bool Parking::*flagOf(std::size_t wheel) {
  // In the order of kWheelTags: FL, FR, RR, RL.
  static constexpr bool Parking::*flags[] = {&Parking::FrontLeft, &Parking::FrontRight,
                                             &Parking::RearRight, &Parking::RearLeft};
  return flags[wheel];
}

TEST_F(ParkingBayTest, TheStartFindsAndHidesItsObjectsAndClearsSuccess) {
  start();
  frames(1);
  EXPECT_EQ(bay->refuler, refuler);
  EXPECT_EQ(bay->parking1, ground1);
  EXPECT_FALSE(shown(refuler));
  EXPECT_TRUE(shown(ground1));
  EXPECT_FALSE(shown(parkm));
  EXPECT_FALSE(Parking::Success);
}

TEST_F(ParkingBayTest, MissingObjectsAreSkippedWithOneLineEach) {
  // Set before start(), since build() reads the layout while it creates the scene.
  layout.refuler = false;
  layout.ground1 = false;
  start();
  frames(1);
  EXPECT_EQ(bay->refuler, nullptr);
  EXPECT_EQ(log.count("Parking: no active object named \"refuler\""), 1u);
  EXPECT_EQ(log.count("Parking: no active object named \"Ground1\""), 1u);
  EXPECT_FALSE(shown(parkm));
}

TEST_F(ParkingBayTest, EachWheelSetsItsFlagWhileStayingAndClearsItOnLeaving) {
  for (std::size_t k = 0; k < 4; ++k) {
    start();
    frames(1);
    contacts().enter(*bayZone, *wheels[k]);
    EXPECT_FALSE(bay->*flagOf(k)) << kWheelTags[k] << ": an enter alone sets nothing";
    contacts().stay(*bayZone, *wheels[k]);
    // With k = 1 the four flags must read false, true, false, false.
    for (std::size_t j = 0; j < 4; ++j) EXPECT_EQ(bay->*flagOf(j), j == k) << kWheelTags[k];
    // The bay's object is named "Bay7"; of the four wheels, the front right one alone stores that
    // name.
    EXPECT_EQ(bay->currentparking, k == 1 ? "Bay7" : "") << kWheelTags[k];
    contacts().exit(*bayZone, *wheels[k]);
    EXPECT_FALSE(bay->*flagOf(k)) << kWheelTags[k];
  }
}

TEST_F(ParkingBayTest, OtherCollidersLeaveTheFlags) {
  start();
  frames(1);
  for (platform::Collider* other : {body, markers[1]}) {
    contacts().enter(*bayZone, *other);
    contacts().stay(*bayZone, *other);
  }
  for (std::size_t j = 0; j < 4; ++j) EXPECT_FALSE(bay->*flagOf(j));
  EXPECT_EQ(bay->currentparking, "");
}

}  // namespace
}  // namespace vondra::tasks_test
