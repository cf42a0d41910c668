#pragma once

#include <string>

#include "platform/core/engine.h"
#include "scenes/cars/car_catalogue.h"

namespace vondra::scenes {

// A car of the city's traffic (an enemy, a police car, a race opponent): built like the
// player's cars but carrying none of the player's tags or marker names, so no bay, coin or goal
// takes it for the player. Its root and its body collider carry `tag`; it has no PlayerDriver.
// Standing still it is parked; give it an AutoDriver to drive.
platform::GameObject& buildTrafficCar(platform::Scene& scene, platform::GameObject* parent,
                                      const ShowroomCar& car, const std::string& tag);

}  // namespace vondra::scenes
