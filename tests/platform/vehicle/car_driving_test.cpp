#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/rigidbody.h"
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

}  // namespace
}  // namespace vondra::platform
