#pragma once

#include <vector>

#include "platform/core/component.h"

namespace vondra::scenes {

// Shows the car the store holds ("SelectedVehicle") among `cars` when the scene is created and
// hides the others; a stored index outside them shows car 0 with one log line. A scene without
// a store shows car 0.
class ShownCar : public platform::Component {
  VONDRA_COMPONENT(ShownCar)
 public:
  std::vector<platform::GameObject*> cars;

  void onCreate() override;
};

}  // namespace vondra::scenes
