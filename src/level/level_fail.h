#pragma once

#include "level/level_run.h"
#include "platform/core/component.h"

namespace vondra {

// A hazard zone: the car entering it fails the level. All hazard zones of a scene fail it once
// together.
class LevelFail : public platform::Component {
  VONDRA_COMPONENT(LevelFail)
 public:
  platform::GameObject* Failed = nullptr;
  platform::GameObject* Controls = nullptr;
  // A hazard has already failed the level; shared by every hazard zone.
  static inline bool& fail = LevelRun::hazardHit;

  void onStart() override;
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace vondra
