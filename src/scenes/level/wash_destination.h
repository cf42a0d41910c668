#pragma once

#include "platform/core/component.h"

namespace vondra::scenes {

class WashGuide;

// Keeps the level's destination (`target`, tagged "Target", which the car's arrow points at)
// on the next point of the level's task chain as its guide reads it, so the player is led the
// way the autopilot drives: street point by street point, station by station.
class WashDestination : public platform::Component {
  VONDRA_COMPONENT(WashDestination)
 public:
  WashGuide* guide = nullptr;
  platform::GameObject* target = nullptr;

  void onUpdate() override;
};

}  // namespace vondra::scenes
