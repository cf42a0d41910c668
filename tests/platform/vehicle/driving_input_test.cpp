/*
 * Feeds made-up sets of held objects to drivingInputFrom and checks the throttle, brake and
 * steering that come back in each steering mode. SetUp builds a canvas of controls in a test
 * scene, and named() turns the one-letter codes of the case table into those objects. The table
 * test goes through the modes case by case. A second test clears some control pointers first and
 * expects the remaining ones to go on working.
 */
#include "platform/vehicle/driving_input.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/vehicle/driving_controls.h"

namespace vondra::platform {
namespace {

// A canvas with all five controls; the pedals have a child image, as drawn pedals do.
class DrivingInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.loadSceneNow("Test", [&](Scene& s) {
      controls_ = &s.createObject("Controls").addComponent<DrivingControls>();
      GameObject& canvas = controls_->gameObject();
      // Each control becomes a child of the canvas object, and the pointer handed back is what
      // both the component's fields and the held lists use.
      auto control = [&](const char* name) {
        GameObject& object = s.createObject(name);
        object.setParent(&canvas);
        return &object;
      };
      controls_->accelerate = control("Accelerate");
      controls_->brake = control("Brake");
      controls_->left = control("Left");
      controls_->right = control("Right");
      controls_->steeringWheel = control("Wheel");
      pedalImage_ = &s.createObject("PedalImage");
      pedalImage_->setParent(controls_->accelerate);
    });
  }

  // Turns one letter of Case::held into the object it stands for; a letter without a case of its
  // own, such as 'c', gives the canvas.
  const GameObject* named(char which) const {
    switch (which) {
      case 'A':
        return controls_->accelerate;
      case 'B':
        return controls_->brake;
      case 'L':
        return controls_->left;
      case 'R':
        return controls_->right;
      case 'W':
        return controls_->steeringWheel;
      case 'i':
        return pedalImage_;
      default:
        return &controls_->gameObject();  // the canvas itself: no control
    }
  }

  DebugLog log_;
  Engine engine_{log_};
  DrivingControls* controls_ = nullptr;
  GameObject* pedalImage_ = nullptr;
};

struct Case {
  SteeringMode mode;
  std::string
      held;  // A accelerate, B brake, L left, R right, W wheel, i the pedal's image, c canvas
  // Matters only in SteeringWheel mode with the wheel held: -3 is expected to be limited to -1 and
  // 2 to 1, while 0.9 with nothing held gives 0.
  float wheelX;
  DrivingInput expected;
};

TEST_F(DrivingInputTest, HeldControlsGiveThrottleBrakeAndSteerPerMode) {
  using M = SteeringMode;
  // Left and right together cancel to a steer of 0 yet still count as steering held. In Tilt mode
  // neither the buttons nor the wheel steer, so "BRW" with the wheel at 0.8 gives the brake alone.
  const Case cases[] = {
      {M::Buttons, "", 0.0f, {0, 0, 0, false, false}},
      {M::Buttons, "c", 0.0f, {0, 0, 0, false, false}},
      {M::Buttons, "A", 0.0f, {1, 0, 0, true, false}},
      {M::Buttons, "i", 0.0f, {1, 0, 0, true, false}},
      {M::Buttons, "B", 0.0f, {0, 1, 0, true, false}},
      {M::Buttons, "AL", 0.0f, {1, 0, -1, true, true}},
      {M::Buttons, "R", 0.0f, {0, 0, 1, false, true}},
      {M::Buttons, "LR", 0.0f, {0, 0, 0, false, true}},
      {M::Buttons, "W", 0.7f, {0, 0, 0, false, false}},
      {M::SteeringWheel, "W", 0.5f, {0, 0, 0.5f, false, true}},
      {M::SteeringWheel, "W", -3.0f, {0, 0, -1, false, true}},
      {M::SteeringWheel, "AW", 2.0f, {1, 0, 1, true, true}},
      {M::SteeringWheel, "BL", 0.0f, {0, 1, 0, true, false}},
      {M::SteeringWheel, "", 0.9f, {0, 0, 0, false, false}},
      {M::Tilt, "A", 0.0f, {1, 0, 0, true, false}},
      {M::Tilt, "BRW", 0.8f, {0, 1, 0, true, false}},
      {M::Tilt, "LR", 0.0f, {0, 0, 0, false, false}},
  };
  for (const Case& c : cases) {
    std::vector<const GameObject*> held;
    for (char which : c.held) held.push_back(named(which));
    // The y of 0.3 is the same in each case and must not show up in the result.
    const DrivingInput got = drivingInputFrom(*controls_, c.mode, held, Vec2{c.wheelX, 0.3f});
    const std::string what =
        "mode " + std::to_string(static_cast<int>(c.mode)) + " held '" + c.held + "'";
    EXPECT_FLOAT_EQ(got.throttle, c.expected.throttle) << what;
    EXPECT_FLOAT_EQ(got.brake, c.expected.brake) << what;
    EXPECT_FLOAT_EQ(got.steer, c.expected.steer) << what;
    EXPECT_EQ(got.pedalHeld, c.expected.pedalHeld) << what;
    EXPECT_EQ(got.steeringHeld, c.expected.steeringHeld) << what;
  }
}

TEST_F(DrivingInputTest, MissingControlsAreNeverHeld) {
  // The image is still a child of the accelerator object, but with the accelerate field null,
  // holding it must not press a pedal. Right must still steer to 1 with left missing.
  controls_->left = nullptr;
  controls_->accelerate = nullptr;
  const std::vector<const GameObject*> held{pedalImage_, controls_->right};
  const DrivingInput got = drivingInputFrom(*controls_, SteeringMode::Buttons, held, Vec2{0.0f});
  EXPECT_FALSE(got.pedalHeld);
  EXPECT_FLOAT_EQ(got.steer, 1.0f);
}

}  // namespace
}  // namespace vondra::platform
