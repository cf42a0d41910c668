#pragma once

#include <string>
#include <vector>

#include "scenes/cars/car_model.h"

namespace vondra::scenes {

// A car of the game: what it costs in the showroom, how it looks, and the four figures of its
// stats panel (0 to 10 each), from which its handling is derived (car_handling.h).
struct ShowroomCar {
  std::string name;
  int price = 0;
  CarLook look;
  int topSpeed = 0;
  int acceleration = 0;
  int handling = 0;
  int braking = 0;
};

// Every car of the game in showroom order; the index is the one "SelectedVehicle" stores. The
// menu's turntable and every level scene take their cars from here.
const std::vector<ShowroomCar>& carCatalogue();

}  // namespace vondra::scenes
