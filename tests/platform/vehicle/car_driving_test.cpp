/*
 * Drives the test car on flat ground and checks its behaviour: settling, straight running,
 * turning, reversing, recovering and repeating itself exactly. The fixture lets the car come to
 * rest first, so each test starts from a quiet car near the origin, facing along z. Tests set
 * throttle, steer and brake straight on the controller, and these hold until changed while the
 * world advances at 60 frames a second. Some runs also print measured figures, which are for
 * reading and are not checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/car_controller.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

struct DrivingTest : ::testing::Test {
  PhysicsWorld world;
  CarController* car = nullptr;
  Rigidbody* body = nullptr;

  void SetUp() override {
    world.load([](Scene& s) {
      testing::addGround(s);
      testing::addTestCar(s, Vec3{0.0f, 0.0f, 0.0f});
    });
    car = world.object("Car").getComponent<CarController>();
    body = world.object("Car").getComponent<Rigidbody>();
    world.seconds(1.0f);  // settle on the springs
  }
  Vec3 position() const { return world.object("Car").transform().position(); }
};

TEST_F(DrivingTest, SettlesOnItsWheels) {
  EXPECT_EQ(car->groundedWheels(), 4);
  EXPECT_NEAR(position().y, 0.0f, 0.12f);
  EXPECT_LT(glm::length(body->velocity), 0.05f);
}

TEST_F(DrivingTest, RunsStraightAndStops) {
  car->throttle = 1.0f;
  float seconds = 0.0f;
  // 60 km/h is 60 / 3.6, about 16.7 m/s. The 20 second cap ends the loop for a car that never gets
  // there, and the time check then fails.
  while (car->forwardSpeed() < 60.0f / 3.6f && seconds < 20.0f) {
    world.frames(1);
    seconds += 1.0f / 60.0f;
  }
  std::printf("0-60 km/h %.2f s\n", seconds);
  EXPECT_LT(seconds, 8.0f);
  world.seconds(8.0f);
  std::printf("speed after 8 s more %.1f m/s\n", car->forwardSpeed());
  EXPECT_NEAR(position().x, 0.0f, 0.5f) << "a straight run stays straight";
  car->throttle = 0.0f;
  car->brake = 1.0f;
  const float from = position().z;
  const float speed = car->forwardSpeed();
  world.seconds(6.0f);
  std::printf("stopping from %.1f m/s: %.1f m\n", speed, position().z - from);
  EXPECT_LT(std::abs(car->forwardSpeed()), 0.1f);
  EXPECT_GT(position().z - from, 5.0f);
}

TEST_F(DrivingTest, TurnsInATightCircleAtWalkingPace) {
  car->throttle = 0.25f;
  car->steer = 1.0f;
  // The run-in is left out of the measurement, as its path is not yet part of the steady circle.
  world.seconds(4.0f);  // into the circle
  // Starting from opposite extremes makes the first position replace both. The larger side of the
  // box around all positions is taken as the diameter, which holds only if the car gets round the
  // circle within the 12 seconds measured.
  Vec3 lowest{1e9f}, highest{-1e9f};
  for (int i = 0; i < 60 * 12; ++i) {
    world.frames(1);
    lowest = glm::min(lowest, position());
    highest = glm::max(highest, position());
  }
  const float diameter = std::max(highest.x - lowest.x, highest.z - lowest.z);
  std::printf("turning circle %.1f m at %.1f m/s\n", diameter, car->forwardSpeed());
  EXPECT_GT(diameter, 7.0f);
  EXPECT_LT(diameter, 14.0f);
  EXPECT_GT(world.object("Car").transform().up().y, 0.95f) << "no lean to speak of";
}

TEST_F(DrivingTest, ReversesAndStaysUnderItsReverseSpeed) {
  car->throttle = -1.0f;
  world.seconds(6.0f);
  EXPECT_LT(position().z, -10.0f);
  // Speeds are negative here. With a top reverse speed of 10 the car would have to end between
  // -10.2 and -6: not over the limit, yet clearly near it.
  EXPECT_GT(car->forwardSpeed(), -car->maxReverseSpeed - 0.2f);
  EXPECT_LT(car->forwardSpeed(), -car->maxReverseSpeed * 0.6f);
}

TEST_F(DrivingTest, ABriskTurnAtSpeedDoesNotRollTheCar) {
  car->throttle = 1.0f;
  world.seconds(6.0f);
  car->steer = 1.0f;
  // The worst tilt of the whole turn is kept, since the car could lean far and be level again at
  // the end. An up.y of 0.85 is a tilt of about 32 degrees.
  float lowestUp = 1.0f;
  for (int i = 0; i < 60 * 5; ++i) {
    world.frames(1);
    lowestUp = std::min(lowestUp, world.object("Car").transform().up().y);
  }
  EXPECT_GT(lowestUp, 0.85f);
  // A car set back on its wheels logs a line with this prefix, so no such line means none was
  // needed to keep it upright.
  EXPECT_EQ(world.logCount("CarController:"), 0);
}

TEST_F(DrivingTest, LandedOnItsRoofItIsSetBackOnItsWheels) {
  // Dropped upside down at z = 10. It must still lie there after 2 seconds and be set back once by
  // 4.5 seconds. It returns to z near 0, where its wheels last stood on the ground, not to where
  // it landed.
  car->placeAt(Vec3{0.0f, 3.0f, 10.0f}, eulerDegrees(0.0f, 90.0f, 180.0f));
  world.seconds(2.0f);
  ASSERT_LT(world.object("Car").transform().up().y, -0.5f) << "lies on its roof";
  world.seconds(2.5f);
  EXPECT_EQ(world.logCount("CarController: Car lay on its roof or side; set back on its wheels"),
            1);
  world.seconds(1.0f);
  EXPECT_GT(world.object("Car").transform().up().y, 0.95f);
  EXPECT_NEAR(position().z, 0.0f, 0.5f) << "at its last place on the ground";
  EXPECT_EQ(car->groundedWheels(), 4);
}

TEST_F(DrivingTest, FallingBelowTheWorldSetsItBack) {
  car->placeAt(Vec3{0.0f, -60.0f, 0.0f}, identityRotation());
  world.frames(3);
  EXPECT_EQ(world.logCount("CarController: Car fell below the world; set back on its wheels"), 1);
  world.seconds(1.0f);
  EXPECT_NEAR(position().y, 0.0f, 0.15f);
}

TEST_F(DrivingTest, ADisabledControllerLetsGo) {
  car->throttle = 1.0f;
  car->steer = 0.5f;
  world.seconds(1.0f);
  car->setEnabled(false);
  EXPECT_EQ(car->throttle, 0.0f);
  EXPECT_EQ(car->steer, 0.0f);
  // Clearing the controls is not enough: torque left on a wheel would keep pushing, so it must be
  // gone before another frame runs.
  for (WheelCollider* wheel : car->wheels) EXPECT_EQ(wheel->motorTorque, 0.0f);
}

// The same drive twice gives the same places, bit for bit.
TEST(Driving, IsDeterministic) {
  // Each run builds its own world, so nothing can carry over from the first to the second.
  auto drive = [] {
    PhysicsWorld world;
    world.load([](Scene& s) {
      testing::addGround(s);
      testing::addTestCar(s, Vec3{0.0f});
      testing::addTestCar(s, Vec3{5.0f, 0.0f, 8.0f}, "Other");
    });
    auto* car = world.object("Car").getComponent<CarController>();
    std::vector<Vec3> places;
    for (int i = 0; i < 60 * 20; ++i) {
      // The throttle repeats every 270 frames: 180 forward at 0.8, then 90 at -0.5. With the
      // swinging steer this takes the car through changing loads, where small differences would
      // grow.
      car->throttle = (i / 90) % 3 == 2 ? -0.5f : 0.8f;
      car->steer = std::sin(static_cast<float>(i) * 0.01f);
      world.frames(1);
      places.push_back(world.object("Car").transform().position());
    }
    places.push_back(world.object("Other").transform().position());
    return places;
  };
  const std::vector<Vec3> first = drive();
  const std::vector<Vec3> second = drive();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vec3)), 0);
}

}  // namespace
}  // namespace vondra::platform
