#pragma once

#include "scenes/cars/car_catalogue.h"

namespace vondra::scenes {

// How a car drives: the figures its car controller, body and tyres get.
struct CarHandling {
  float mass = 0.0f;                 // kilograms
  float maxSpeed = 0.0f;             // metres a second forward
  float motorForce = 0.0f;           // newtons at the driven wheels
  float brakeForce = 0.0f;           // newtons at all wheels together
  float maxSteerAngle = 0.0f;        // degrees, at walking pace
  float highSpeedSteerAngle = 0.0f;  // degrees, at maxSpeed
  float sideGrip = 0.0f;             // tyre friction across the wheel
};

// The handling a car's showroom figures promise: each figure raises its own numbers, so the
// bars on the stats panel tell the truth. The car's weight comes from its size.
CarHandling handlingFor(const ShowroomCar& car);

}  // namespace vondra::scenes
