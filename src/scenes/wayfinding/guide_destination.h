#pragma once

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace vondra::platform {
class AutopilotGuide;
}

namespace vondra::scenes {

// Keeps a level's destination (`target`, tagged "Target", which the car's arrow points at) on
// the next point its guide drives to: round the hazards to the bay in a Parking level, along the
// racing line in a race, along the track in a stunt level. While the guide has nothing to drive
// to (before the start) the arrow keeps its last point.
class GuideDestination : public platform::Component {
  VONDRA_COMPONENT(GuideDestination)
 public:
  platform::AutopilotGuide* guide = nullptr;
  platform::GameObject* target = nullptr;

  void onUpdate() override;
};

// A destination for `guide` under `level`: the object tagged "Target" and what moves it.
GuideDestination& addGuideDestination(platform::Scene& scene, platform::GameObject& level,
                                      platform::AutopilotGuide& guide);

}  // namespace vondra::scenes
