// The player's keys on a real car on flat ground.

#include "platform/vehicle/player_driver.h"

#include <gtest/gtest.h>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_input.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

// Puts keys into Input and reads the result from the car, so the driver, the controller and the
// physics all take part. The car starts at the origin facing +z, which is why z alone tells how
// far it went.
struct PlayerDriverTest : ::testing::Test {
  PhysicsWorld world;
  CarController* car = nullptr;
  PlayerDriver* driver = nullptr;

  void SetUp() override {
    world.load([](Scene& s) {
      testing::addGround(s);
      testing::addTestCar(s, Vec3{0.0f, 0.0f, 0.0f});
    });
    car = world.object("Car").getComponent<CarController>();
    driver = &world.object("Car").addComponent<PlayerDriver>();
    world.seconds(1.0f);  // settle on the springs
  }
  Input& input() { return world.engine->input(); }
  float z() const { return world.object("Car").transform().position().z; }
  // Leaves the car rolling forward at over 5 with the key released. It returns void because
  // ASSERT_GT needs that, and a failed assert leaves this helper, not the test that called it.
  void driveOff() {
    input().setKeyAxis(kVerticalAxisName, 1.0f);
    world.seconds(3.0f);
    input().setKeyAxis(kVerticalAxisName, 0.0f);
    ASSERT_GT(car->forwardSpeed(), 5.0f);
  }
};

TEST_F(PlayerDriverTest, TheBrakeKeyStopsTheCarAndHoldsIt) {
  driveOff();
  input().setHeld(Key::Brake, true);
  world.seconds(4.0f);
  EXPECT_NEAR(car->forwardSpeed(), 0.0f, 0.05f);
  // Taken once the car has stopped, so the next three seconds measure creep alone and not the
  // braking distance.
  const float stoppedAt = z();
  world.seconds(3.0f);
  EXPECT_NEAR(z(), stoppedAt, 0.05f) << "held still, not backing up";
  EXPECT_FLOAT_EQ(car->throttle, 0.0f);
  EXPECT_FALSE(driver->reversing());
}

// The same key means two things, chosen by the car's motion: while it rolls forward down is the
// brake, and once it has stopped down is reverse.
TEST_F(PlayerDriverTest, DownBrakesThenBacksUp) {
  driveOff();
  const float from = z();
  input().setKeyAxis(kVerticalAxisName, -1.0f);
  world.seconds(0.5f);
  EXPECT_GT(car->brake, 0.0f) << "rolling forward, down brakes";
  EXPECT_FALSE(driver->reversing());
  world.seconds(6.0f);
  EXPECT_LT(car->forwardSpeed(), -2.0f) << "stopped, down reverses";
  EXPECT_LT(z(), from + 30.0f);
  EXPECT_TRUE(driver->reversing());
  // Let go while rolling back: still going backwards, so still reversing.
  input().setKeyAxis(kVerticalAxisName, 0.0f);
  // A single frame, too short for the car to have stopped rolling back.
  world.frames(1);
  EXPECT_TRUE(driver->reversing());
  world.seconds(8.0f);
  EXPECT_FALSE(driver->reversing()) << "at rest";
}

TEST_F(PlayerDriverTest, KeysEaseTheSteeringInAndAStickDoesNot) {
  input().setKeyAxis(kHorizontalAxisName, 1.0f);
  world.frames(1);
  // One frame of the 0.2 s ramp: (1/60) / 0.2 = 1/12.
  EXPECT_NEAR(car->steer, 1.0f / 12.0f, 1e-3f);
  world.frames(11);
  EXPECT_NEAR(car->steer, 1.0f, 1e-3f);
  input().setKeyAxis(kHorizontalAxisName, 0.0f);
  world.frames(1);
  // The ramp out takes 0.08 s, so one frame takes off about 0.21 and leaves about 0.79.
  EXPECT_GT(car->steer, 0.5f) << "letting go eases out too, only quicker";
  // Five frames in all, 0.083 s, just past the 0.08 s the way back needs.
  world.frames(4);
  EXPECT_FLOAT_EQ(car->steer, 0.0f);
  // A stick is as far over as the hand puts it, at once.
  input().setAxis(kHorizontalAxisName, -0.6f);
  world.frames(1);
  EXPECT_FLOAT_EQ(car->steer, -0.6f);
}

// Half a second is 30 frames. Were the speed 3 by then, an even pull would give 0.1 in the first
// frame; the limit is half of that, 0.05, which only a throttle that builds up stays under.
TEST_F(PlayerDriverTest, TheThrottleBuildsUpInsteadOfKicking) {
  input().setKeyAxis(kVerticalAxisName, 1.0f);
  world.frames(1);
  const float firstFrame = car->forwardSpeed();
  world.seconds(0.5f);
  const float halfSecond = car->forwardSpeed();
  EXPECT_GT(halfSecond, 0.5f);
  // A step would have the first frame gain a thirtieth of the half second's speed.
  EXPECT_LT(firstFrame, halfSecond / 60.0f);
}

}  // namespace
}  // namespace vondra::platform
