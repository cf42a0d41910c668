#pragma once

#include <vector>

#include "platform/vehicle/autopilot_guide.h"

namespace vondra::scenes {

// What a "Wash" level asks of the test autopilot: its task chain, stop by stop (the mud pit's
// zones, the wash bay's marker, the fuel pump, the tire shop's barrier, the parking bay), each
// reached by way of its own street points. A zone stop is passed once its collider is switched
// off, a marker once it was shown and is hidden again; the last stop is never passed. While the
// driving controls are hidden (the car held by a station) there is nothing to drive to.
class WashGuide : public platform::AutopilotGuide {
  VONDRA_COMPONENT(WashGuide)
 public:
  struct Stop {
    std::vector<platform::GameObject*> way;  // passed when the car comes near, in order
    platform::GameObject* target = nullptr;
    platform::GameObject* passedWhenHidden = nullptr;  // null: the target is a zone
  };
  std::vector<Stop> stops;
  platform::GameObject* controls = nullptr;
  platform::GameObject* completePanel = nullptr;
  platform::GameObject* failedPanel = nullptr;
  float cruiseSpeed = 8.0f;
  float stopSpeed = 4.0f;
  float reachedRadius = 4.5f;

  platform::GameObject* nextTarget() override;
  float targetSpeed() override;
  bool finished() override;

  std::size_t currentStop() const { return stop_; }
  // The station (or bay) of the current stop: what the level's beacon stands over.
  platform::GameObject* currentDestination() const {
    return stop_ < stops.size() ? stops[stop_].target : nullptr;
  }

 private:
  bool passed(const Stop& stop);

  std::size_t stop_ = 0;
  std::size_t way_ = 0;
  bool seen_ = false;  // the current stop's marker has been shown
};

}  // namespace vondra::scenes
