/*
 * Turns the input axes and the brake key into steer, throttle, brake and handbrake values on the
 * car controller of the same object, once per update. Losing the driving controls and being
 * disabled both write zeros instead of just stopping, since the last values would otherwise be
 * left on the controller.
 */
#include "platform/vehicle/player_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/steering_input.h"

namespace vondra::platform {

namespace {

// Below this forward speed "down" reverses instead of braking.
constexpr float kReverseBelow = 1.0f;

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
    return;
  }
  const Input& input = engine().input();
  const float vertical = axisValue(input, kVerticalAxisName);
  const float horizontal = SteeringInput::mode == SteeringMode::Tilt
                               ? axisValue(input, kTiltAxisName)
                               : axisValue(input, kHorizontalAxisName);
  controller->steer = horizontal;
  controller->handbrake = 0.0f;
  // The brake key (and the on-screen brake pedal) is "down" at full strength.
  const float pedal = input.key(Key::Brake) ? -1.0f : vertical;
  // A pedal of -0.6 at forward speed 5 gives brake 0.6; at speed 0.5 it gives throttle -0.6, which
  // reverses. Each branch writes both values, so neither lingers from the frame before.
  if (pedal >= 0.0f) {
    controller->throttle = pedal;
    controller->brake = 0.0f;
  } else if (controller->forwardSpeed() > kReverseBelow) {
    controller->throttle = 0.0f;
    controller->brake = -pedal;
  } else {
    controller->throttle = pedal;
    controller->brake = 0.0f;
  }
}

void PlayerDriver::onDisable() {
  if (CarController* controller = car())
    controller->steer = controller->throttle = controller->brake = controller->handbrake = 0.0f;
}

}  // namespace vondra::platform
