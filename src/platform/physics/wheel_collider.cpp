#include "platform/physics/wheel_collider.h"

namespace vondra::platform {

const TypeInfo& WheelCollider::staticType() {
  static const TypeInfo type = TypeBuilder<WheelCollider>("WheelCollider").build();
  return type;
}

}  // namespace vondra::platform
