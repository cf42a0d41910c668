/*
 * Prepares one race when its content is created: cars onto the grid, routes and speeds into the
 * drivers, the camera to the finish, parked cars off the course. Index i ties places, dummies,
 * opponents, lines and speeds together, so their order must match. buildRaceTrack hands every race
 * the same cars and camera, so a grid overwrites what another race's grid set on them.
 */
#include "scenes/race/race_start_grid.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/vehicle/auto_driver.h"

namespace vondra::scenes {

using platform::GameObject;

const platform::TypeInfo& RaceStartGrid::staticType() {
  using G = RaceStartGrid;
  static const platform::TypeInfo type = platform::TypeBuilder<G>("RaceStartGrid")
                                             .field("places", &G::places)
                                             .field("lines", &G::lines)
                                             .field("opponents", &G::opponents)
                                             .field("dummies", &G::dummies)
                                             .field("finishView", &G::finishView)
                                             .field("finishCamera", &G::finishCamera)
                                             .scalar("turnSpeed", &G::turnSpeed)
                                             .build();
  return type;
}

namespace {

void placeOn(GameObject* object, const GameObject& place) {
  if (object == nullptr) return;
  object->transform().setPosition(place.transform().position());
  object->transform().setRotation(place.transform().rotation());
}

}  // namespace

void RaceStartGrid::onCreate() {
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i] == nullptr) continue;
    // Done before the check on the live opponent, so the motionless car gets its place even where
    // the live one is absent.
    if (i < dummies.size()) placeOn(dummies[i], *places[i]);
    if (i >= opponents.size() || opponents[i] == nullptr) {
      engine().log().write("RaceStartGrid: no opponent " + std::to_string(i) +
                           "; place left empty");
      continue;
    }
    placeOn(opponents[i], *places[i]);
    auto* driver = opponents[i]->getComponent<platform::AutoDriver>();
    // Without a driver or a line the car still stands on its place, but its driving settings stay
    // untouched.
    if (driver == nullptr || i >= lines.size() || lines[i] == nullptr) continue;
    driver->waypoints.assign(lines[i]->children().begin(), lines[i]->children().end());
    driver->targetSpeed = i < speeds.size() ? speeds[i] : driver->targetSpeed;
    driver->cornerSpeed = turnSpeed;
    driver->loop = false;
    driver->stopAtGoal = true;
    driver->restart();
  }
  if (finishView != nullptr && finishCamera != nullptr) placeOn(finishCamera, *finishView);
  clearParkedCars();
}

void RaceStartGrid::clearParkedCars() {
  GameObject* parked = engine().find("ParkedCars");
  if (parked == nullptr) return;
  for (GameObject* car : parked->children()) {
    const platform::Vec3 at = car->transform().position();
    // Writing k + 1 on the left keeps an empty course from wrapping the unsigned size.
    for (std::size_t k = 0; k + 1 < course.size(); ++k) {
      const platform::Vec3 leg = course[k + 1] - course[k];
      // Nearest point on the leg, as a fraction held to its ends. On a leg from x = 0 to 100, a
      // car at x = 50, z = 5 gives t = 0.5 and a gap of 5, so it is hidden at clearance 8; one at
      // x = 130 is measured from the end. Successive junctions must differ, or this divides by
      // zero.
      const float t = std::clamp(glm::dot(at - course[k], leg) / glm::dot(leg, leg), 0.0f, 1.0f);
      platform::Vec3 gap = course[k] + leg * t - at;
      gap.y = 0.0f;
      if (glm::length(gap) < clearance) {
        car->setActive(false);
        break;
      }
    }
  }
}

}  // namespace vondra::scenes
