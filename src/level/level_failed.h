#pragma once

#include "platform/core/component.h"

namespace vondra {

// On the player's car: hitting an enemy makes the enemy flash and, 3 seconds later, fails the
// level (follow camera off, failed panel, driving controls hidden, game frozen).
class LevelFailed : public platform::Component {
  VONDRA_COMPONENT(LevelFailed)
 public:
  platform::GameObject* levelFailed = nullptr;

  bool hasFailed() const { return isfail; }

  void onStart() override;
  void onCollisionEnter(platform::Collision& collision) override;

  platform::Sequence MatrialChange();
  // The hit object's flash, every mesh renderer on it and under it (a car flashes whole); an
  // object gone or with nothing drawn gets none.
  platform::Sequence change_color(platform::GameObject* other);

 private:
  bool isfail = false;
};

}  // namespace vondra
