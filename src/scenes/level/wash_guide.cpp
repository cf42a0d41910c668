/*
 * Walks the level's chain of stops and hands out the point to drive to next. Progress is made
 * inside nextTarget(), which first moves past finished stops, then past street points the car has
 * reached; targetSpeed() only reads the place that call left. Callers share this one place, so
 * WashDestination asking on its update also moves the chain on.
 */
#include "scenes/level/wash_guide.h"

#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"

namespace vondra::scenes {

using platform::GameObject;

const platform::TypeInfo& WashGuide::staticType() {
  using G = WashGuide;
  static const platform::TypeInfo type = platform::TypeBuilder<G>("WashGuide")
                                             .field("controls", &G::controls)
                                             .field("completePanel", &G::completePanel)
                                             .field("failedPanel", &G::failedPanel)
                                             .build();
  return type;
}

bool WashGuide::passed(const Stop& stop) {
  if (stop.passedWhenHidden != nullptr) {
    // A marker may still be hidden before its turn, so hidden counts as passed only after an
    // earlier call saw it shown.
    if (stop.passedWhenHidden->activeInHierarchy()) seen_ = true;
    return seen_ && !stop.passedWhenHidden->activeInHierarchy();
  }
  if (stop.target == nullptr) return true;
  const auto* zone = stop.target->getComponent<platform::BoxCollider>();
  return zone != nullptr && !zone->enabled();
}

GameObject* WashGuide::nextTarget() {
  // Comparing stop_ + 1 keeps the last stop current and ends at once on an empty list, where
  // size() - 1 would wrap round.
  while (stop_ + 1 < stops.size() && passed(stops[stop_])) {
    ++stop_;
    way_ = 0;
    seen_ = false;
  }
  if (stop_ >= stops.size()) return nullptr;
  if (controls != nullptr && !controls->activeInHierarchy()) return nullptr;
  const Stop& stop = stops[stop_];
  GameObject* car = engine().findWithTag("Player");
  while (car != nullptr && way_ < stop.way.size() && stop.way[way_] != nullptr) {
    platform::Vec3 apart = stop.way[way_]->transform().position() - car->transform().position();
    // Only ground distance counts: 3 m east and 3 m north make about 4.24, inside the default
    // radius of 4.5.
    apart.y = 0.0f;
    if (glm::length(apart) > reachedRadius) break;
    ++way_;
  }
  return way_ < stop.way.size() ? stop.way[way_] : stop.target;
}

float WashGuide::targetSpeed() {
  const bool onTheWay = stop_ < stops.size() && way_ < stops[stop_].way.size();
  return onTheWay ? cruiseSpeed : stopSpeed;
}

bool WashGuide::finished() {
  return (completePanel != nullptr && completePanel->activeInHierarchy()) ||
         (failedPanel != nullptr && failedPanel->activeInHierarchy());
}

}  // namespace vondra::scenes
