/*
 * Leaves one car of a list active at scene creation, chosen by a stored index that is
 * range-checked first.
 */
#include "scenes/shown_car.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra::scenes {

const platform::TypeInfo& ShownCar::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<ShownCar>("ShownCar").field("cars", &ShownCar::cars).build();
  return type;
}

void ShownCar::onCreate() {
  int index = 0;
  if (engine().hasSettings())
    index = engine().settings().getInt(std::string(keys::SelectedVehicle), 0);
  // An empty list also lands here: even index 0 is logged, and the loop below does nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= cars.size()) {
    engine().log().write("ShownCar: no car " + std::to_string(index) + "; car 0 shown");
    index = 0;
  }
  // Null entries keep their index, so choosing one leaves every car hidden.
  for (std::size_t i = 0; i < cars.size(); ++i)
    if (cars[i] != nullptr) cars[i]->setActive(static_cast<int>(i) == index);
}

}  // namespace vondra::scenes
