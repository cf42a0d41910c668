/*
 * Describes the five station references by name for the platform's type information. There is no
 * behaviour here: my_level_script picks a station through a member pointer and moves it.
 */
#include "tasks/my_level_data.h"

namespace vondra {

const platform::TypeInfo& my_level_data::staticType() {
  using D = my_level_data;
  // Built on the first call and shared by later ones.
  static const platform::TypeInfo type = platform::TypeBuilder<D>("my_level_data")
                                             .field("wash_station", &D::wash_station)
                                             .field("final_Destination", &D::final_Destination)
                                             .field("MudPosition", &D::MudPosition)
                                             .field("FuelStation", &D::FuelStation)
                                             .field("WorkShop", &D::WorkShop)
                                             .build();
  return type;
}

}  // namespace vondra
