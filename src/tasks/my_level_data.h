#pragma once

#include "platform/core/component.h"

namespace vondra {

// The shared stations of a level scene, on the root of the hierarchy that holds the levels; each
// level's my_level_script moves them into place.
class my_level_data : public platform::Component {
  VONDRA_COMPONENT(my_level_data)
 public:
  platform::GameObject* wash_station = nullptr;
  platform::GameObject* final_Destination = nullptr;
  platform::GameObject* MudPosition = nullptr;
  platform::GameObject* FuelStation = nullptr;
  platform::GameObject* WorkShop = nullptr;
};

}  // namespace vondra
