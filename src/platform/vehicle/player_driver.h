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
// Down (or back on the stick, or the brake key and pedal) brakes while the car rolls forward and
// reverses once it is nearly still.
class PlayerDriver : public Component {
  VONDRA_COMPONENT(PlayerDriver)
 public:
  GameObject* controls = nullptr;

  void onUpdate() override;
  void onDisable() override;

 private:
  CarController* car();
  CarController* car_ = nullptr;
};

}  // namespace vondra::platform
