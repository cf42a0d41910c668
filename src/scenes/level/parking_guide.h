#pragma once

#include <vector>

#include "platform/vehicle/autopilot_guide.h"

namespace vondra::scenes {

// What a "Parking" level asks of the test autopilot: its route round the hazards and the
// parked cars, point by point, then the goal; finished once the level is complete or failed.
class ParkingGuide : public platform::AutopilotGuide {
  VONDRA_COMPONENT(ParkingGuide)
 public:
  std::vector<platform::GameObject*> route;
  platform::GameObject* goal = nullptr;
  platform::GameObject* completePanel = nullptr;
  platform::GameObject* failedPanel = nullptr;
  float cruiseSpeed = 7.0f;
  float parkingSpeed = 3.0f;
  float reachedRadius = 4.0f;

  platform::GameObject* nextTarget() override;
  float targetSpeed() override;
  bool finished() override;

 private:
  std::size_t reached_ = 0;
};

}  // namespace vondra::scenes
