#pragma once

#include "platform/core/math.h"

namespace vondra::platform {

class CarController;
class WheelCollider;

// How a tyre meets the road: its speed along its heading and how fast it slides across it.
struct WheelSlip {
  bool grounded = false;
  float along = 0.0f;              // metres a second along the tyre's heading, signed
  float across = 0.0f;             // metres a second sideways, unsigned
  Vec3 heading{0.0f, 0.0f, 1.0f};  // the way the tyre rolls, on the ground
};

// The slip of `wheel` of `car` (its body's motion where the tyre touches the ground, against
// the way the tyre points), from what the physics last wrote. Reads only.
WheelSlip wheelSlipOf(const CarController& car, const WheelCollider& wheel);

// 0..1: how hard a tyre is skidding, from sliding sideways (a sharp turn taken too fast) or
// braking hard at speed. Below about 1.5 m/s of slide and gentle braking it is 0: a tyre that
// grips leaves no mark and makes no sound.
float skidStrength(const WheelSlip& slip, float brake);

}  // namespace vondra::platform
