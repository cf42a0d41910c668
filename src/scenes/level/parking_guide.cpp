/*
 * Steers the autopilot along a parking level's route with one counter, reached_, which nextTarget
 * moves forward and targetSpeed reads. The counter never goes back, so a passed point stays
 * passed.
 */
#include "scenes/level/parking_guide.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"

namespace vondra::scenes {

using platform::GameObject;

const platform::TypeInfo& ParkingGuide::staticType() {
  using G = ParkingGuide;
  static const platform::TypeInfo type = platform::TypeBuilder<G>("ParkingGuide")
                                             .field("route", &G::route)
                                             .field("goal", &G::goal)
                                             .field("completePanel", &G::completePanel)
                                             .field("failedPanel", &G::failedPanel)
                                             .build();
  return type;
}

GameObject* ParkingGuide::nextTarget() {
  GameObject* car = engine().findWithTag("Player");
  // Route points count as passed once the car came near them, in order.
  while (car != nullptr && reached_ < route.size() && route[reached_] != nullptr) {
    // Height is left out of the distance: a point 3 m across, 2 m along and 2 m up is 3.6 m away,
    // inside the default radius of 4, where the full distance of 4.1 would miss.
    platform::Vec3 apart = route[reached_]->transform().position() - car->transform().position();
    apart.y = 0.0f;
    if (glm::length(apart) > reachedRadius) break;
    ++reached_;
  }
  if (reached_ < route.size()) return route[reached_];
  return goal;
}

float ParkingGuide::targetSpeed() {
  // Slows down once the last route point is passed, as counted by the latest nextTarget call.
  return reached_ < route.size() ? cruiseSpeed : parkingSpeed;
}

bool ParkingGuide::finished() {
  return (completePanel != nullptr && completePanel->activeInHierarchy()) ||
         (failedPanel != nullptr && failedPanel->activeInHierarchy());
}

}  // namespace vondra::scenes
