#pragma once

#include "platform/physics/collider.h"

namespace vondra::platform {

// A wheel of `radius`; the vehicle backend turns its torques and steering into motion.
class WheelCollider : public Collider {
  VONDRA_COMPONENT(WheelCollider)
 public:
  WheelCollider() { shape = Shape::Wheel; }

  float motorTorque = 0.0f;
  float brakeTorque = 0.0f;
  float steerAngle = 0.0f;  // degrees
};

}  // namespace vondra::platform
