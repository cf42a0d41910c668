#pragma once

#include <vector>

#include "platform/vehicle/autopilot_guide.h"
#include "scenes/stunt/stunt_path.h"

namespace vondra::scenes {

// What a stunt track asks of the test autopilot: its driving line, driven at each point's
// speed (braking in good time for the slower points ahead, so ramps are taken fast and turns
// slowly), then a stop in the final zone. The autopilot is led by a mark that runs ahead of the
// car along the line, far enough that it never brakes for the mark itself; near the end it is
// sent to the zone, where it stops. Finished once the level is complete or failed.
class StuntGuide : public platform::AutopilotGuide {
  VONDRA_COMPONENT(StuntGuide)
 public:
  StuntPath path;
  std::vector<float> speeds;             // per point of the line
  platform::GameObject* mark = nullptr;  // moved along the line
  platform::GameObject* goal = nullptr;  // the final zone
  platform::GameObject* completePanel = nullptr;
  platform::GameObject* failedPanel = nullptr;
  float braking = 2.5f;  // metres a second squared the speeds are planned with

  platform::GameObject* nextTarget() override;
  float targetSpeed() override;
  bool finished() override;

  float along() const { return along_; }
  // The speed wanted `s` metres along the line.
  float speedAt(float s) const;

 private:
  std::size_t segment_ = 0;
  float along_ = 0.0f;
  float speed_ = 0.0f;
};

}  // namespace vondra::scenes
