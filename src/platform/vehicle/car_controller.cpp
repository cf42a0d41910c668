#include "platform/vehicle/car_controller.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/vehicle/driving_input.h"

namespace vondra::platform {

const TypeInfo& CarController::staticType() {
  static const TypeInfo type = TypeBuilder<CarController>("CarController").build();
  return type;
}

void CarController::onEnable() {
  lastPosition_ = transform().position();
  speed_ = 0.0f;
}

void CarController::onUpdate() {
  const Input& input = engine().input();
  const float vertical = std::clamp(input.axis(kVerticalAxisName), -1.0f, 1.0f);
  steer = std::clamp(input.axis(kHorizontalAxisName), -1.0f, 1.0f);
  throttle = std::max(0.0f, vertical);
  brake = input.key(Key::Brake) ? 1.0f : std::max(0.0f, -vertical);
}

void CarController::onLateUpdate() {
  const Vec3 position = transform().position();
  const float seconds = engine().time().deltaTime;
  // A paused game keeps showing the speed it had.
  if (seconds > 0.0f) speed_ = glm::length(position - lastPosition_) / seconds;
  lastPosition_ = position;
}

}  // namespace vondra::platform
