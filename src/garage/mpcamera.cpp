#include "garage/mpcamera.h"

#include <cmath>

#include "platform/core/engine.h"

namespace vondra {

using platform::Quat;
using platform::Vec3;

const platform::TypeInfo& mpcamera::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<mpcamera>("mpcamera").field("palyer", &mpcamera::palyer).build();
  return type;
}

// After the frame's updates, so it shows where the car ended up.
void mpcamera::onLateUpdate() {
  if (palyer == nullptr) return;
  const platform::Transform& car = palyer->transform();
  transform().setPosition(car.position() + Vec3{0.0f, kHeight, 0.0f});
  // The heading is the car's forward laid flat; a car pointing straight up or down keeps the
  // view it had.
  const Vec3 forward = car.forward();
  if (std::abs(forward.x) + std::abs(forward.z) < 1e-6f) return;
  const float heading = northUp ? 0.0f : std::atan2(forward.x, forward.z);
  const Quat turn = glm::angleAxis(heading, Vec3{0.0f, 1.0f, 0.0f});
  // Pitched down a quarter turn: forward points at the ground and up along the heading.
  const Quat down = glm::angleAxis(glm::radians(90.0f), Vec3{1.0f, 0.0f, 0.0f});
  transform().setRotation(glm::normalize(turn * down));
}

}  // namespace vondra
