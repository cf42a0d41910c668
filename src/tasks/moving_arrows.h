#pragma once

#include "platform/core/component.h"

namespace vondra {

// A three-part arrow that lights one part after another, `speed` seconds each, round and round
// while its object is active.
class MovingArrows : public platform::Component {
  VONDRA_COMPONENT(MovingArrows)
 public:
  platform::GameObject* one = nullptr;
  platform::GameObject* two = nullptr;
  platform::GameObject* three = nullptr;
  float speed = 0.0f;

  void onStart() override;

  // One cycle; its last step starts the next cycle as a new sequence.
  platform::Sequence arrows();

 private:
  void light(platform::GameObject* lit);
};

}  // namespace vondra
