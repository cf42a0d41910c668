#include "platform/vehicle/car_controller.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"

namespace vondra::platform {

const TypeInfo& CarController::staticType() {
  static const TypeInfo type = TypeBuilder<CarController>("CarController").build();
  return type;
}

void CarController::onEnable() {
  lastPosition_ = transform().position();
  speed_ = 0.0f;
}

void CarController::onLateUpdate() {
  const Vec3 position = transform().position();
  const float seconds = engine().time().deltaTime;
  // A paused game keeps showing the speed it had.
  if (seconds > 0.0f) speed_ = glm::length(position - lastPosition_) / seconds;
  lastPosition_ = position;
}

}  // namespace vondra::platform
