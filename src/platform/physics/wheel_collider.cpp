#include "platform/physics/wheel_collider.h"

namespace vondra::platform {

const TypeInfo& WheelCollider::staticType() {
  static const TypeInfo type = TypeBuilder<WheelCollider>("WheelCollider").build();
  return type;
}

Vec3 WheelCollider::hubPosition() const {
  return center - Vec3{0.0f, suspensionDistance * (1.0f - compression), 0.0f};
}

}  // namespace vondra::platform
