#pragma once

#include "platform/core/component.h"

namespace vondra {

// The goal zone of a "Parking" level: the player's car entering it completes the level (stops
// the car, shows the complete panel, pays 100 coins, unlocks the next parking level), once.
class LevelComplete : public platform::Component {
  VONDRA_COMPONENT(LevelComplete)
 public:
  bool a = true;
  bool OneTime = true;
  platform::GameObject* levelComplete = nullptr;

  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace vondra
