/*
 * Checks how a CarController turns the input axes and the brake key into steer, throttle and brake
 * during a frame, and that a disabled one leaves its controls alone.
 */
#include "platform/vehicle/car_controller.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/vehicle/driving_input.h"

namespace vondra::platform {
namespace {

TEST(CarControllerInput, ReadsTheAxesAndTheBrakeKey) {
  struct Case {
    float horizontal;
    float vertical;
    bool brakeKey;
    float steer;
    float throttle;
    float brake;
  };
  // The vertical axis is split by sign: 0.6 becomes throttle, -0.5 becomes a brake of 0.5 with no
  // throttle. Values are clamped, so 3 and -2 give steer 1 and brake 1. The brake key forces a
  // full brake but leaves the throttle as it is.
  const Case cases[] = {
      {0.0f, 0.0f, false, 0.0f, 0.0f, 0.0f},  {-1.0f, 1.0f, false, -1.0f, 1.0f, 0.0f},
      {0.4f, 0.6f, true, 0.4f, 0.6f, 1.0f},   {0.0f, -0.5f, false, 0.0f, 0.0f, 0.5f},
      {3.0f, -2.0f, false, 1.0f, 0.0f, 1.0f},
  };
  DebugLog log;
  Engine engine(log);
  CarController* car = nullptr;
  engine.loadSceneNow(
      "Test", [&](Scene& s) { car = &s.createObject("Car").addComponent<CarController>(); });
  for (const Case& c : cases) {
    engine.input().setAxis(kHorizontalAxisName, c.horizontal);
    engine.input().setAxis(kVerticalAxisName, c.vertical);
    engine.input().setHeld(Key::Brake, c.brakeKey);
    engine.frame(1.0f / 60);
    EXPECT_FLOAT_EQ(car->steer, c.steer) << c.horizontal << "," << c.vertical;
    EXPECT_FLOAT_EQ(car->throttle, c.throttle) << c.horizontal << "," << c.vertical;
    EXPECT_FLOAT_EQ(car->brake, c.brake) << c.horizontal << "," << c.vertical;
  }
}

TEST(CarControllerInput, ADisabledCarKeepsItsControls) {
  DebugLog log;
  Engine engine(log);
  CarController* car = nullptr;
  engine.loadSceneNow(
      "Test", [&](Scene& s) { car = &s.createObject("Car").addComponent<CarController>(); });
  car->setEnabled(false);
  // The axis is held at 1, so an enabled car would have replaced this 0.25 during the frame.
  car->throttle = 0.25f;
  engine.input().setAxis(kVerticalAxisName, 1.0f);
  engine.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(car->throttle, 0.25f);
}

}  // namespace
}  // namespace vondra::platform
