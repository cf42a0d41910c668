#pragma once

#include "platform/core/component.h"

namespace vondra {

// On the player's race car: driving through the finish (a trigger tagged "complete") completes
// the race once: the finish camera, 1000 coins, the car let go, the next race level unlocked,
// the race's sound off.
class completescript : public platform::Component {
  VONDRA_COMPONENT(completescript)
 public:
  platform::GameObject* CompletePanel = nullptr;  // unused: the finish camera shows the panel

  void onTriggerEnter(platform::Collider& other) override;

 private:
  // The race level just finished: the director's, else the stored one.
  int finishedLevel();
};

}  // namespace vondra
