/*
 * Works out throttle, brake and steering from the list of held objects, keeping no state between
 * calls. Beside the values it reports whether a pedal or a steering control is held, since a held
 * control can still ask for zero.
 */
#include "platform/vehicle/driving_input.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/vehicle/driving_controls.h"

namespace vondra::platform {

namespace {

bool holds(const std::vector<const GameObject*>& held, const GameObject* control) {
  if (control == nullptr) return false;
  // A held child object counts as its control, so the search climbs from each object through its
  // parents.
  for (const GameObject* object : held)
    for (const GameObject* at = object; at != nullptr; at = at->parent())
      if (at == control) return true;
  return false;
}

}  // namespace

DrivingInput drivingInputFrom(const DrivingControls& controls, SteeringMode mode,
                              const std::vector<const GameObject*>& held, Vec2 wheelDrag) {
  DrivingInput input;
  // The pedals are on screen in every mode.
  const bool accelerating = holds(held, controls.accelerate);
  const bool braking = holds(held, controls.brake);
  input.throttle = accelerating ? 1.0f : 0.0f;
  input.brake = braking ? 1.0f : 0.0f;
  // Braking alone also claims the throttle, at 0.
  input.pedalHeld = accelerating || braking;

  switch (mode) {
    case SteeringMode::Buttons: {
      const bool left = holds(held, controls.left);
      const bool right = holds(held, controls.right);
      // Left and right together give 1 - 1 = 0 but still count as held.
      input.steer = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
      input.steeringHeld = left || right;
      break;
    }
    case SteeringMode::SteeringWheel:
      if (holds(held, controls.steeringWheel)) {
        input.steer = std::clamp(wheelDrag.x, -1.0f, 1.0f);
        input.steeringHeld = true;
      }
      break;
    case SteeringMode::Tilt:
      break;  // steering comes from the stick or the keyboard
  }
  return input;
}

}  // namespace vondra::platform
