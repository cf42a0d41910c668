#pragma once

#include "platform/core/component.h"

namespace vondra::platform {

class CarController;

// The player's hands on the car: each frame it writes the car controller's controls from the
// input axes (keyboard, controller and the on-screen driving controls all feed them) and, in the
// tilt steering mode, from the "Tilt" axis. Only while `controls` (the level's driving-controls
// object) is shown: hidden controls mean the player has no control at all, so the car lets go.
// With no `controls` set it always drives (the proving ground).
//
// Steering keys ease in (see steering_ramp.h); a stick, the on-screen wheel and the tilt steer
// directly. Down (back on the stick, the on-screen brake pedal) brakes while the car rolls
// forward and reverses once it is nearly still; the on-screen pedal then shows so. The brake
// key brakes and holds the car still.
class PlayerDriver : public Component {
  VONDRA_COMPONENT(PlayerDriver)
 public:
  GameObject* controls = nullptr;

  void onUpdate() override;
  void onDisable() override;

  // Driving backwards now: reversing, or rolling back.
  bool reversing() const { return reversing_; }

 private:
  CarController* car();
  CarController* car_ = nullptr;
  float steer_ = 0.0f;
  bool reversing_ = false;
};

}  // namespace vondra::platform
