#include "platform/vehicle/steering_wheel_turn.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/steering_ramp.h"

namespace vondra::platform {

float steeringWheelDegrees(float steer, float lockDegrees) {
  const float held = std::isfinite(steer) ? std::clamp(steer, -1.0f, 1.0f) : 0.0f;
  return held * lockDegrees;
}

const TypeInfo& SteeringWheelTurn::staticType() {
  static const TypeInfo type = TypeBuilder<SteeringWheelTurn>("SteeringWheelTurn").build();
  return type;
}

void SteeringWheelTurn::onEnable() {
  show();
}

void SteeringWheelTurn::onUpdate() {
  const Input& input = engine().input();
  float wish = input.axis(kHorizontalAxisName);
  wish = std::isfinite(wish) ? std::clamp(wish, -1.0f, 1.0f) : 0.0f;
  // The same easing the car's driver gives the keys, so the face never runs ahead of the car.
  steer_ = input.axisFromKeys(kHorizontalAxisName)
               ? rampedSteer(steer_, wish, engine().time().deltaTime)
               : wish;
  show();
}

void SteeringWheelTurn::show() {
  // An element's rotation turns it counter-clockwise; a right turn turns the wheel clockwise.
  gameObject().transform().setLocalEulerAngles(
      {0.0f, 0.0f, -steeringWheelDegrees(steer_, lockDegrees)});
}

}  // namespace vondra::platform
