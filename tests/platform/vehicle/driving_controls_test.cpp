/*
 * Presses the on-screen driving controls through setHeld and reads the outcome from the engine's
 * Input or, in the last test, from a car driven by that input. The fixture loads a scene with one
 * controls object and five children, one for each control field. Input values are checked right
 * after setHeld, with no frame between; visibility, the car's steering and the brake pedal's
 * caption are checked after engine frames. The steering mode is set through a static call and not
 * on the engine, so teardown has to restore it.
 */
#include "platform/vehicle/driving_controls.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/player_driver.h"
#include "platform/vehicle/steering_input.h"

namespace vondra::platform {
namespace {

class DrivingControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.loadSceneNow("Test", [&](Scene& s) {
      controls_ = &s.createObject("Controls").addComponent<DrivingControls>();
      // Makes a control as a child of the object that holds DrivingControls, so controls_ must be
      // set before the first call.
      auto control = [&](const char* name) {
        GameObject& object = s.createObject(name);
        object.setParent(&controls_->gameObject());
        return &object;
      };
      controls_->accelerate = control("Accelerate");
      controls_->brake = control("Brake");
      controls_->left = control("Left");
      controls_->right = control("Right");
      controls_->steeringWheel = control("Wheel");
    });
  }
  // The mode outlives the engine of a single test. Without this, a test that picks the wheel would
  // leave that mode to whichever test runs next in the same process.
  void TearDown() override { SteeringInput::setMode(SteeringMode::Buttons); }

  Input& input() { return engine_.input(); }

  // Declared ahead of engine_ because members are built in order and engine_ is constructed from
  // it; it is also destroyed after the engine.
  DebugLog log_;
  Engine engine_{log_};
  // Points into the loaded scene, which belongs to engine_; null until the load callback in SetUp
  // has run.
  DrivingControls* controls_ = nullptr;
};

TEST_F(DrivingControlsTest, ShowsTheControlsOfTheSteeringMode) {
  struct Shown {
    SteeringMode mode;
    bool buttons;
    bool wheel;
  };
  // Buttons stands first and last: the final case shows that left and right come back after two
  // modes that hid them.
  const Shown cases[] = {{SteeringMode::Buttons, true, false},
                         {SteeringMode::SteeringWheel, false, true},
                         {SteeringMode::Tilt, false, false},
                         {SteeringMode::Buttons, true, false}};
  for (const Shown& c : cases) {
    SteeringInput::setMode(c.mode);
    // The mode is picked up during a frame, so the checks come after one.
    engine_.frame(1.0f / 60);
    // A scoped enum does not stream into a message by itself, so failures print its number.
    const int mode = static_cast<int>(c.mode);
    EXPECT_EQ(controls_->left->activeSelf(), c.buttons) << "mode " << mode;
    EXPECT_EQ(controls_->right->activeSelf(), c.buttons) << "mode " << mode;
    EXPECT_EQ(controls_->steeringWheel->activeSelf(), c.wheel) << "mode " << mode;
    EXPECT_TRUE(controls_->accelerate->activeSelf()) << "mode " << mode;
    EXPECT_TRUE(controls_->brake->activeSelf()) << "mode " << mode;
  }
}

TEST_F(DrivingControlsTest, KnowsItsControlsByField) {
  const TypeInfo& type = DrivingControls::staticType();
  const char* names[] = {"accelerate", "brake", "left", "right", "steeringWheel"};
  // Same order as names, since the loop pairs the two arrays by index.
  GameObject* objects[] = {controls_->accelerate, controls_->brake, controls_->left,
                           controls_->right, controls_->steeringWheel};
  for (int i = 0; i < 5; ++i) {
    const FieldInfo* field = type.findField(names[i]);
    // An assert and not an expect, because the next line dereferences the field.
    ASSERT_NE(field, nullptr) << names[i];
    EXPECT_EQ(field->object(*controls_, 0), objects[i]) << names[i];
  }
}

// Each setHeld call passes the whole set of held controls, not a change to it. A control missing
// from the next call counts as let go, and letting go writes to the input once only.
TEST_F(DrivingControlsTest, HeldControlsDriveTheInputAndLetGoOnce) {
  controls_->setHeld({controls_->accelerate, controls_->left});
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), 1.0f);
  EXPECT_FLOAT_EQ(input().axis(kHorizontalAxisName), -1.0f);
  EXPECT_FALSE(input().key(Key::Brake));

  EXPECT_TRUE(input().axisFromKeys(kHorizontalAxisName)) << "the buttons steer as keys do";

  // The brake pedal is "down": it brakes, and on a car at rest reverses.
  controls_->setHeld({controls_->brake});
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), -1.0f);
  EXPECT_FLOAT_EQ(input().axis(kHorizontalAxisName), 0.0f) << "the left button was let go";
  EXPECT_FALSE(input().key(Key::Brake)) << "the brake key holds the car; the pedal reverses";
  // Both pedals together give -1, not the 0 that adding them up would give.
  controls_->setHeld({controls_->brake, controls_->accelerate});
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), -1.0f) << "the brake wins";

  // Something was held until now, so this empty call is the release and puts the axis back to 0.
  controls_->setHeld({});
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), 0.0f);

  // Nothing held: the keyboard's or controller's values stay.
  input().setAxis(kVerticalAxisName, -1.0f);
  input().setAxis(kHorizontalAxisName, 0.5f);
  input().setHeld(Key::Brake, true);
  // The call before was empty too, so there is nothing to release. Writing zeros again here would
  // wipe out -1, 0.5 and the brake key on every frame without a touch.
  controls_->setHeld({});
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), -1.0f);
  EXPECT_FLOAT_EQ(input().axis(kHorizontalAxisName), 0.5f);
  EXPECT_TRUE(input().key(Key::Brake));
}

// Only the axis of the held control is written: the pedal sets the vertical axis to 1 and the
// horizontal one keeps the 1 it had.
TEST_F(DrivingControlsTest, AHeldPedalLeavesTheKeyboardSteering) {
  input().setAxis(kHorizontalAxisName, 1.0f);
  controls_->setHeld({controls_->accelerate});
  EXPECT_FLOAT_EQ(input().axis(kHorizontalAxisName), 1.0f);
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), 1.0f);
}

TEST_F(DrivingControlsTest, TheWheelSteersByWhereItIsHeld) {
  SteeringInput::setMode(SteeringMode::SteeringWheel);
  // The x of the second argument becomes the horizontal axis as it is: held at -0.25, the wheel
  // steers -0.25.
  controls_->setHeld({controls_->steeringWheel}, Vec2{-0.25f, 0.0f});
  EXPECT_FLOAT_EQ(input().axis(kHorizontalAxisName), -0.25f);
  EXPECT_FALSE(input().axisFromKeys(kHorizontalAxisName)) << "the wheel steers directly";
}

TEST_F(DrivingControlsTest, TheEngineListsOnlyTheEnabledControls) {
  // Kept by reference, so the checks below see the service's list change without fetching it
  // again.
  const auto& enabled = engine_.service<EnabledDrivingControls>().controls;
  EXPECT_EQ(enabled, std::vector<DrivingControls*>{controls_});
  controls_->gameObject().setActive(false);
  EXPECT_TRUE(enabled.empty());
  controls_->gameObject().setActive(true);
  // The object is active again at this point, so this switches off the component alone.
  controls_->setEnabled(false);
  EXPECT_TRUE(enabled.empty());
}

// Hiding has to do the release itself, as no empty setHeld comes in between. The second hold
// arrives while the object is inactive and must not reach the axis.
TEST_F(DrivingControlsTest, HiddenCanvasLetsGoAndIgnoresHolds) {
  controls_->setHeld({controls_->accelerate});
  controls_->gameObject().setActive(false);
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), 0.0f) << "the car must not drive on";
  controls_->setHeld({controls_->accelerate});
  EXPECT_FLOAT_EQ(input().axis(kVerticalAxisName), 0.0f);
}

TEST_F(DrivingControlsTest, TheCarFollowsTheHeldPedals) {
  Text& caption = controls_->brake->addComponent<Text>();
  caption.text = "BRAKE";
  // Filled in by the callback below, which has run by the time instantiate returns.
  CarController* car = nullptr;
  engine_.instantiate(
      [&](GameObject& o) {
        car = &o.addComponent<CarController>();
        o.addComponent<PlayerDriver>().controls = &controls_->gameObject();
      },
      "Car");
  controls_->setHeld({controls_->accelerate, controls_->right});
  engine_.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(car->throttle, 1.0f);
  // The ramp in takes 0.2 s, so one frame of 1/60 s gives (1/60) / 0.2 = 1/12 of full lock.
  EXPECT_NEAR(car->steer, 1.0f / 12.0f, 1e-4f) << "the steering buttons ease in as keys do";
  // With the frame above this makes 13, one more than the 12 the ramp needs.
  for (int i = 0; i < 12; ++i) engine_.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(car->steer, 1.0f);
  EXPECT_FLOAT_EQ(car->brake, 0.0f);
  EXPECT_EQ(caption.text, "BRAKE");
  // The brake pedal held on a car standing still backs it up, and says so on its face.
  controls_->setHeld({controls_->brake});
  engine_.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(car->throttle, -1.0f);
  EXPECT_EQ(caption.text, "R");
  // Six frames since the right button was let go; the ramp back to straight takes 0.08 s, which is
  // 4.8 frames.
  for (int i = 0; i < 5; ++i) engine_.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(car->steer, 0.0f);
  controls_->setHeld({controls_->accelerate});
  engine_.frame(1.0f / 60);
  EXPECT_EQ(caption.text, "BRAKE") << "driving forward again";
}

}  // namespace
}  // namespace vondra::platform
