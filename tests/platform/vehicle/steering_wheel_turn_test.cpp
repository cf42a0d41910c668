/*
 * Checks that a steering wheel's face turns with the steering, up to 120 degrees each way. The
 * angle function is tested alone, then the component on an object in a small scene: tests set the
 * horizontal axis, run frames and read the rotation back. A value set with setAxis shows in full
 * after one frame, while one set with setKeyAxis goes through the steering ramp.
 */
#include "platform/vehicle/steering_wheel_turn.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/steering_ramp.h"

namespace vondra::platform {
namespace {

struct SteeringWheelTurnTest : ::testing::Test {
  DebugLog log;
  Engine engine{log};
  GameObject* face = nullptr;

  void SetUp() override {
    engine.loadSceneNow("Test", [this](Scene& s) {
      face = &s.createObject("Face");
      face->addComponent<SteeringWheelTurn>();
    });
    // One frame before each test, so the component has already run when the first axis value is
    // set.
    engine.frame(1.0f / 60.0f);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
  }
  // Degrees clockwise on the screen (an element turns counter-clockwise).
  float clockwise() const {
    // Angles above 180 are taken as negative turns: a z of 300 becomes -60 and is returned as 60
    // clockwise.
    float z = face->transform().localEulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    return -z;
  }
};

TEST(SteeringWheelDegrees, FollowsTheSteeringUpToFullLock) {
  struct Case {
    float steer;
    float degrees;
  };
  // A steer of 2 gives the same 120 as 1, so input past full lock is cut off.
  const Case cases[] = {{0.0f, 0.0f},     {0.5f, 60.0f},  {1.0f, 120.0f},
                        {-1.0f, -120.0f}, {2.0f, 120.0f}, {-0.25f, -30.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(steeringWheelDegrees(c.steer, 120.0f), c.degrees);
}

TEST_F(SteeringWheelTurnTest, TurnsAsFarAsTheWheelIsDraggedAndBackWhenLetGo) {
  EXPECT_NEAR(clockwise(), 0.0f, 1e-3f);
  engine.input().setAxis(kHorizontalAxisName, 0.5f);  // dragged halfway to the right
  frames(1);
  EXPECT_NEAR(clockwise(), 60.0f, 0.01f);
  engine.input().setAxis(kHorizontalAxisName, -1.0f);
  frames(1);
  EXPECT_NEAR(clockwise(), -120.0f, 0.01f) << "full lock to the left, at once";
  engine.input().setAxis(kHorizontalAxisName, 0.0f);
  frames(1);
  EXPECT_NEAR(clockwise(), 0.0f, 0.01f);
}

TEST_F(SteeringWheelTurnTest, WithTheKeysItEasesInAsTheCarsSteeringDoes) {
  engine.input().setKeyAxis(kHorizontalAxisName, 1.0f);
  frames(1);
  const float first = clockwise();
  EXPECT_GT(first, 0.0f);
  // One frame is a twelfth of the ramp, so the face stands at about 10 of its 120 degrees.
  EXPECT_NEAR(first, 120.0f * rampedSteer(0.0f, 1.0f, 1.0f / 60.0f), 0.01f);
  frames(static_cast<int>(kSteerRampInSeconds * 60.0f) + 1);
  EXPECT_NEAR(clockwise(), 120.0f, 0.01f);
  engine.input().setKeyAxis(kHorizontalAxisName, 0.0f);
  // The cast drops the fraction, 4.8 frames to 4, and the added one makes sure the ramp is
  // complete.
  frames(static_cast<int>(kSteerRampOutSeconds * 60.0f) + 1);
  EXPECT_NEAR(clockwise(), 0.0f, 0.01f);
}

}  // namespace
}  // namespace vondra::platform
