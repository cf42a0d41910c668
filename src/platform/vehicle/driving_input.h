#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/vehicle/steering_input.h"

namespace vondra::platform {

class DrivingControls;
class GameObject;

// The game's driving axes: -1..1, right and forward positive.
inline constexpr const char* kHorizontalAxisName = "Horizontal";
inline constexpr const char* kVerticalAxisName = "Vertical";
// The device's tilt to the right, -1..1, for the tilt steering mode.
inline constexpr const char* kTiltAxisName = "Tilt";

// What the on-screen controls ask of the car. The flags say which parts a held control set,
// so the parts nobody touches stay with the keyboard or the controller.
struct DrivingInput {
  float throttle = 0.0f;  // 0..1
  float brake = 0.0f;     // 0..1
  float steer = 0.0f;     // -1 (left) .. 1 (right)
  bool pedalHeld = false;
  bool steeringHeld = false;
};

// Which of `controls`' objects the held set reaches (a held object counts for the control it
// sits in), as far as `mode` shows them. `wheelDrag` is where the pointer holding the steering
// wheel is, from the wheel's centre in units of its half-size (x right).
DrivingInput drivingInputFrom(const DrivingControls& controls, SteeringMode mode,
                              const std::vector<const GameObject*>& held, Vec2 wheelDrag);

}  // namespace vondra::platform
