#pragma once

#include "platform/core/component.h"

namespace vondra::platform {

// How far the on-screen steering wheel stands turned for `steer` (-1 left .. 1 right), in
// degrees clockwise on the screen; `lockDegrees` at full lock.
float steeringWheelDegrees(float steer, float lockDegrees);

// Turns its object (the on-screen steering wheel's face) with the steering the player gives:
// as far as a finger drags the wheel or a stick is pushed, and as the car's own steering eases
// in and out for the keys (see steering_ramp.h), so the wheel shows what the front wheels do.
class SteeringWheelTurn : public Component {
  VONDRA_COMPONENT(SteeringWheelTurn)
 public:
  float lockDegrees = 120.0f;

  void onEnable() override;
  void onUpdate() override;

 private:
  void show();
  float steer_ = 0.0f;
};

}  // namespace vondra::platform
