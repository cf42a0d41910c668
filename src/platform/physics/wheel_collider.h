#pragma once

#include "platform/physics/collider.h"

namespace vondra::platform {

// A wheel of `radius` hung at `center` (in its object's axes) on a spring; the backend casts it
// down the body's up axis each step and turns its torques and steering into tyre forces. For
// triggers it counts as a sphere of `radius` where the wheel is.
class WheelCollider : public Collider {
  VONDRA_COMPONENT(WheelCollider)
 public:
  WheelCollider() { shape = Shape::Wheel; }

  // Written by the car.
  float motorTorque = 0.0f;  // newton metres; negative drives backwards
  float brakeTorque = 0.0f;  // newton metres
  float steerAngle = 0.0f;   // degrees, positive to the right

  // The wheel's build.
  float suspensionDistance = 0.3f;  // metres of travel below `center`
  float spring = 35000.0f;          // newtons per metre
  float damper = 4500.0f;           // newton seconds per metre
  float forwardGrip = 1.2f;         // friction coefficient along the tyre
  float sideGrip = 1.5f;            // friction coefficient across it
  float antiRoll = 0.0f;  // newtons per metre between this wheel and the other of its axle

  // Written by the backend after each step.
  bool isGrounded = false;
  float compression = 0.0f;  // 0 fully extended .. 1 fully compressed
  float spinDegrees = 0.0f;  // how far the wheel has turned about its axle
  Vec3 groundPoint{0.0f};    // world; the lowest point of the wheel when in the air
  Vec3 groundNormal{0.0f, 1.0f, 0.0f};

  // Where the wheel's centre hangs now, in its object's axes (for placing the wheel's mesh).
  Vec3 hubPosition() const;
};

}  // namespace vondra::platform
