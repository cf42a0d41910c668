/*
 * Turns a CarFigure into its panel label and into the matching number of a car, so a new figure
 * needs a case in both switches.
 */
#include "scenes/cars/car_figures.h"

namespace vondra::scenes {

const char* carFigureName(CarFigure figure) {
  switch (figure) {
    case CarFigure::TopSpeed:
      return "Top speed";
    case CarFigure::Acceleration:
      return "Acceleration";
    case CarFigure::Handling:
      return "Handling";
    // Braking leaves the switch for the final return, which gives the function a result on every
    // path.
    case CarFigure::Braking:
      break;
  }
  return "Braking";
}

int carFigure(const ShowroomCar& car, CarFigure figure) {
  switch (figure) {
    case CarFigure::TopSpeed:
      return car.topSpeed;
    case CarFigure::Acceleration:
      return car.acceleration;
    case CarFigure::Handling:
      return car.handling;
    case CarFigure::Braking:
      break;
  }
  return car.braking;
}

}  // namespace vondra::scenes
