#pragma once

#include "platform/core/component.h"

namespace vondra {

// An arrow that turns every frame to point at whichever object is tagged "Target".
class LookAtDestination : public platform::Component {
  VONDRA_COMPONENT(LookAtDestination)
 public:
  platform::GameObject* checkPoints = nullptr;

  void onUpdate() override;
};

}  // namespace vondra
