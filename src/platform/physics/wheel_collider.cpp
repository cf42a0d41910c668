/*
 * Lists the wheel's scalar inputs and two results in its type record, and works out where the hub
 * hangs.
 */
#include "platform/physics/wheel_collider.h"

namespace vondra::platform {

const TypeInfo& WheelCollider::staticType() {
  using W = WheelCollider;
  static const TypeInfo type = TypeBuilder<W>("WheelCollider")
                                   .scalar("motorTorque", &W::motorTorque)
                                   .scalar("brakeTorque", &W::brakeTorque)
                                   .scalar("steerAngle", &W::steerAngle)
                                   .scalar("isGrounded", &W::isGrounded)
                                   .scalar("compression", &W::compression)
                                   .build();
  return type;
}

Vec3 WheelCollider::hubPosition() const {
  return center - Vec3{0.0f, suspensionDistance * (1.0f - compression), 0.0f};
}

}  // namespace vondra::platform
