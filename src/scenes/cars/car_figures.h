#pragma once

#include "scenes/cars/car_catalogue.h"

namespace vondra::scenes {

// The four figures of a car's stats, in the order every stats panel shows them. The showroom
// and the profile's car selection show the same figures, so they go by the same names.
enum class CarFigure { TopSpeed, Acceleration, Handling, Braking };
inline constexpr CarFigure kCarFigures[] = {CarFigure::TopSpeed, CarFigure::Acceleration,
                                            CarFigure::Handling, CarFigure::Braking};

// The figure's name on a stats panel ("Top speed", ...).
const char* carFigureName(CarFigure figure);
// The car's figure, 0 to 10.
int carFigure(const ShowroomCar& car, CarFigure figure);

}  // namespace vondra::scenes
