/*
 * Checks how a wheel's motion over the ground is split into rolling along and sliding across, and
 * how that becomes the strength of a skid mark. skidStrength is tested on slips filled in by hand,
 * then wheelSlipOf on the wheels of a test car in a physics world. Some of those tests write the
 * body's velocity directly and read the slip with no step in between.
 */
#include "platform/vehicle/wheel_slip.h"

#include <gtest/gtest.h>

#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/car_controller.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

TEST(SkidStrength, OnlyASlideOrHardBrakingAtSpeedMarksTheRoad) {
  struct Case {
    bool grounded;
    float along;
    float across;
    float brake;
    bool skids;
  };
  const Case cases[] = {
      {true, 20.0f, 0.5f, 0.0f, false},   // fast, gripping
      {true, 20.0f, 0.5f, 0.3f, false},   // braking gently
      {true, 20.0f, 0.5f, 1.0f, true},    // braking hard at speed
      {true, 3.0f, 0.0f, 1.0f, false},    // braking hard at walking pace
      {true, 10.0f, 4.0f, 0.0f, true},    // sliding out of a sharp turn
      {true, 10.0f, 1.0f, 0.0f, false},   // a little drift the tyre holds
      {false, 20.0f, 6.0f, 1.0f, false},  // in the air
  };
  for (const Case& c : cases) {
    WheelSlip slip;
    slip.grounded = c.grounded;
    slip.along = c.along;
    slip.across = c.across;
    const float strength = skidStrength(slip, c.brake);
    // The table settles only whether there is a mark at all; the next check keeps its strength
    // from passing 1.
    EXPECT_EQ(strength > 0.0f, c.skids)
        << c.along << " along, " << c.across << " across, brake " << c.brake;
    EXPECT_LE(strength, 1.0f);
  }
  WheelSlip hard;
  hard.grounded = true;
  hard.along = 20.0f;
  // Copied before across is set, so the two differ in nothing but the slide, 2.5 against 4.
  WheelSlip harder = hard;
  hard.across = 2.5f;
  harder.across = 4.0f;
  EXPECT_LT(skidStrength(hard, 0.0f), skidStrength(harder, 0.0f))
      << "the more it slides, the darker";
}

struct WheelSlipTest : ::testing::Test {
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
    // Lets the car settle, so that its wheels are on the ground when a test starts.
    world.seconds(1.0f);
  }
};

TEST_F(WheelSlipTest, ADrivingCarRollsItsTyresAndASlidingOneSlidesThem) {
  car->throttle = 1.0f;
  world.seconds(3.0f);
  for (const WheelCollider* wheel : car->wheels) {
    const WheelSlip slip = wheelSlipOf(*car, *wheel);
    EXPECT_TRUE(slip.grounded);
    EXPECT_NEAR(slip.along, car->forwardSpeed(), 0.3f);
    EXPECT_LT(slip.across, 0.3f);
    // Exactly zero and not merely small: a car pulling away straight must leave no faint marks.
    EXPECT_EQ(skidStrength(slip, car->brake), 0.0f);
  }
  // Knocked sideways (the car faces +z): every tyre slides across.
  body->velocity = Vec3{8.0f, 0.0f, body->velocity.z};
  // No frame has run since the velocity was written, so the slip has to come from the body's
  // present velocity.
  for (const WheelCollider* wheel : car->wheels) {
    const WheelSlip slip = wheelSlipOf(*car, *wheel);
    EXPECT_NEAR(slip.across, 8.0f, 0.5f);
    EXPECT_GT(skidStrength(slip, 0.0f), 0.9f);
  }
}

TEST_F(WheelSlipTest, ASteeredWheelHeadsWhereItIsTurned) {
  WheelCollider& front = *car->wheels[0];
  // Set on the wheel itself and read before any frame, so the car's own steering has no chance to
  // replace it.
  front.steerAngle = 30.0f;  // to the right
  body->velocity = Vec3{0.0f, 0.0f, 10.0f};
  // With no spin, the wheel moves exactly as the body does, and the numbers below depend on the
  // steer angle alone.
  body->angularVelocity = Vec3{0.0f};
  const WheelSlip slip = wheelSlipOf(*car, front);
  EXPECT_GT(slip.heading.x, 0.4f) << "right is +x for a car facing +z";
  // The heading's x is sin 30° = 0.5 for a wheel turned 30 degrees from +z.
  EXPECT_NEAR(slip.along, 10.0f * 0.866f, 0.1f);
  // The speed of 10 splits into 10 cos 30° = 8.66 along and 10 sin 30° = 5 across. Across carries
  // no sign: this slide is to the wheel's left, the one in the test above to the right, and both
  // are positive.
  EXPECT_NEAR(slip.across, 10.0f * 0.5f, 0.1f);
}

}  // namespace
}  // namespace vondra::platform
