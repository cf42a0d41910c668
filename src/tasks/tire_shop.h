#pragma once

#include "platform/core/component.h"

namespace vondra::platform {
class Animator;
}

namespace vondra {

// On the player's car: driving into the solid stop marker named "TirePoint" takes control, puts
// the car on the shop's stand and plays the 26-second tire change, then gives control back with
// a short message to go and park. `stand`, `changer` and `changer1` carry an Animator; the shop
// switches them on and sets "TireChange" (stand) and "Changebool1" to "Changebool3" (changers).
class TireShop : public platform::Component {
  VONDRA_COMPONENT(TireShop)
 public:
  platform::GameObject* dummies = nullptr;  // optional
  platform::GameObject* tirepoint = nullptr;
  platform::GameObject* stand = nullptr;
  platform::GameObject* changer = nullptr;
  platform::GameObject* changer1 = nullptr;
  platform::GameObject* CarPos = nullptr;  // where the car stands in the shop
  platform::GameObject* Tire1 = nullptr;
  platform::GameObject* TireCar = nullptr;
  platform::GameObject* Tire2 = nullptr;
  platform::GameObject* TireShop1 = nullptr;
  platform::GameObject* Controls = nullptr;
  platform::GameObject* RoadArrow = nullptr;     // not used
  platform::GameObject* parkingArrow = nullptr;  // not used
  platform::GameObject* gopark = nullptr;

  void onStart() override;
  void onCollisionEnter(platform::Collision& collision) override;

  // Timed sequences.
  platform::Sequence position();
  platform::Sequence standa();
  platform::Sequence TireChange();
  platform::Sequence Gpark();

 private:
  // The Animator on `machine` (the field named `field`), or null after one log line.
  platform::Animator* animatorOf(platform::GameObject* machine, const char* field);
  void setBool(platform::GameObject* machine, const char* parameter, const char* field);
  void startMachine(platform::GameObject* machine, const char* field);
};

}  // namespace vondra
