/*
 * Holds the showroom's table of cars, built on the first call and shared by reference afterwards.
 * Each entry gives a name, a price, a look and then four figures by position: top speed,
 * acceleration, handling and braking. Position in the list is the car's identity, because the
 * selected index is stored; inserting or reordering entries would make a stored choice point to
 * another car.
 */
#include "scenes/cars/car_catalogue.h"

namespace vondra::scenes {

// ---- Content a designer may change ----

// Car 0 is free, the others take several levels' coins (a wash or race level pays 1000, a stunt
// or parking level 100).
const std::vector<ShowroomCar>& carCatalogue() {
  // Look and figures both feed handlingFor(). The hatch's top speed of 4 gives 20 + 2.5 * 4 = 30
  // m/s, and its boxes give 150 + 128 * 1.7 * 3.8 * 1.15, about 1101 kg, so resizing a car also
  // changes its weight and forces. Designated members must keep CarLook's declaration order, and
  // one left out takes its default, as the sedan's groundClearance does.
  static const std::vector<ShowroomCar> cars{
      {"City Hatch", 0,
       CarLook{.paint = {0.85f, 0.12f, 0.1f, 1.0f},
               .body = {1.7f, 0.6f, 3.8f},
               .cabin = {1.55f, 0.55f, 2.0f},
               .cabinShift = -0.3f,
               .wheelRadius = 0.32f,
               .wheelBase = 2.4f,
               .groundClearance = 0.18f,
               .shape = CarShape::Hatch},
       4, 5, 7, 5},
      {"Family Sedan", 1500,
       CarLook{.paint = {0.35f, 0.5f, 0.75f, 1.0f},
               .body = {1.8f, 0.55f, 4.6f},
               .cabin = {1.6f, 0.5f, 2.3f},
               .cabinShift = -0.1f,
               .wheelRadius = 0.33f,
               .wheelBase = 2.8f,
               .shape = CarShape::Sedan},
       5, 5, 6, 6},
      {"Work Pickup", 3000,
       CarLook{.paint = {0.95f, 0.75f, 0.1f, 1.0f},
               .body = {1.9f, 0.7f, 5.2f},
               .cabin = {1.75f, 0.65f, 1.8f},
               .cabinShift = 0.6f,
               .wheelRadius = 0.4f,
               .wheelWidth = 0.28f,
               .wheelBase = 3.2f,
               .groundClearance = 0.3f,
               .openBed = true,
               .shape = CarShape::Pickup},
       5, 4, 5, 6},
      {"Trail SUV", 5000,
       CarLook{.paint = {0.2f, 0.45f, 0.25f, 1.0f},
               .body = {1.95f, 0.8f, 4.7f},
               .cabin = {1.8f, 0.7f, 2.8f},
               .cabinShift = -0.3f,
               .wheelRadius = 0.42f,
               .wheelWidth = 0.3f,
               .wheelBase = 2.9f,
               .groundClearance = 0.32f,
               .shape = CarShape::Suv},
       6, 6, 6, 7},
      {"Grand Coupe", 8000,
       CarLook{.paint = {0.3f, 0.1f, 0.45f, 1.0f},
               .body = {1.85f, 0.5f, 4.5f},
               .cabin = {1.5f, 0.42f, 1.9f},
               .cabinShift = -0.4f,
               .wheelRadius = 0.34f,
               .wheelBase = 2.7f,
               .groundClearance = 0.14f,
               .shape = CarShape::Coupe},
       8, 7, 8, 8},
      {"Street Racer", 12000,
       CarLook{.paint = {1.0f, 0.45f, 0.05f, 1.0f},
               .body = {1.95f, 0.45f, 4.4f},
               .cabin = {1.45f, 0.38f, 1.6f},
               .cabinShift = -0.3f,
               .wheelRadius = 0.35f,
               .wheelWidth = 0.3f,
               .wheelBase = 2.7f,
               .groundClearance = 0.12f,
               .spoiler = true,
               .shape = CarShape::Racer},
       10, 10, 9, 9},
  };
  // The table is static and const, so references into it stay valid between calls.
  return cars;
}

}  // namespace vondra::scenes
