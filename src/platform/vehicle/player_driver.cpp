#include "platform/vehicle/player_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/steering_input.h"
#include "platform/vehicle/steering_ramp.h"

namespace vondra::platform {

namespace {

// Below this forward speed "down" reverses instead of braking.
constexpr float kReverseBelow = 1.0f;
// Rolling backwards faster than this counts as reversing too (the pedal would reverse again).
constexpr float kRollingBack = 0.3f;

// Non-finite readings are turned into 0 instead of being clamped, because std::clamp lets a NaN
// through; 1.7 becomes 1, infinity becomes 0.
float axisValue(const Input& input, std::string_view name) {
  const float value = input.axis(name);
  return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
}

}  // namespace

const TypeInfo& PlayerDriver::staticType() {
  static const TypeInfo type =
      TypeBuilder<PlayerDriver>("PlayerDriver").field("controls", &PlayerDriver::controls).build();
  return type;
}

CarController* PlayerDriver::car() {
  // The search runs again as long as no controller was found, so one added later is still picked
  // up.
  if (car_ == nullptr || &car_->gameObject() != &gameObject()) car_ = getComponent<CarController>();
  return car_;
}

void PlayerDriver::onUpdate() {
  CarController* controller = car();
  if (controller == nullptr) return;
  if (controls != nullptr && !controls->activeInHierarchy()) {
    // Taking control hides the driving controls: no keyboard or controller input either.
    controller->steer = controller->throttle = controller->brake = controller->handbrake = 0.0f;
    steer_ = 0.0f;
    reversing_ = false;
    return;
  }
  const Input& input = engine().input();
  const float vertical = axisValue(input, kVerticalAxisName);
  const bool tilt = SteeringInput::mode == SteeringMode::Tilt;
  const float wish = tilt ? axisValue(input, kTiltAxisName) : axisValue(input, kHorizontalAxisName);
  // Keys ease in; a stick, the on-screen wheel and the tilt are as far over as the hand is.
  steer_ = !tilt && input.axisFromKeys(kHorizontalAxisName)
               ? rampedSteer(steer_, wish, engine().time().deltaTime)
               : wish;
  controller->steer = steer_;
  controller->handbrake = 0.0f;
  const float forward = controller->forwardSpeed();
  bool reversing = false;
  if (input.key(Key::Brake)) {
    // The brake key brakes and then holds the car where it stopped (waiting at a line).
    controller->throttle = 0.0f;
    controller->brake = 1.0f;
  } else if (vertical >= 0.0f) {
    controller->throttle = vertical;
    controller->brake = 0.0f;
  } else if (forward > kReverseBelow) {
    controller->throttle = 0.0f;
    controller->brake = -vertical;
  } else {
    controller->throttle = vertical;
    controller->brake = 0.0f;
    reversing = true;
  }
  reversing_ = reversing || forward < -kRollingBack;
  if (controls != nullptr)
    if (auto* onScreen = controls->getComponent<DrivingControls>())
      onScreen->showReversing(reversing_);
}

void PlayerDriver::onDisable() {
  steer_ = 0.0f;
  reversing_ = false;
  if (CarController* controller = car())
    controller->steer = controller->throttle = controller->brake = controller->handbrake = 0.0f;
}

}  // namespace vondra::platform
