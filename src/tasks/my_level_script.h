#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace vondra {

class my_level_data;

// A level's layout: when the level's object first becomes active, runs its list of position
// operations, which move the shared stations of my_level_data onto this level's markers.
class my_level_script : public platform::Component {
  VONDRA_COMPONENT(my_level_script)
 public:
  // One entry of the list: `target`'s position operation `operation` (by name) with the
  // position marker `pos`.
  struct PositionCall {
    my_level_script* target = nullptr;
    std::string operation;
    platform::GameObject* pos = nullptr;
  };

  std::vector<PositionCall> On_start;

  void onStart() override;

  // Each moves one station of my_level_data to `pos`'s position and rotation.
  void Set_washstation_pos(platform::GameObject* pos);
  void Set_Destination_pos(platform::GameObject* pos);
  void Set_Mud_pos(platform::GameObject* pos);
  void Set_FuelStation_pos(platform::GameObject* pos);
  void Set_WorkShop_pos(platform::GameObject* pos);

  // Runs the position operation named `operation`; false (and one log line) when there is none.
  bool call(const std::string& operation, platform::GameObject* pos);

 private:
  using Station = platform::GameObject* my_level_data::*;
  void place(Station station, const char* stationName, const char* operation,
             platform::GameObject* pos);
};

}  // namespace vondra
