#pragma once

#include "platform/core/component.h"

namespace vondra {

// A zone that reveals `destination` when the car's body enters it.
class DestinatinOn : public platform::Component {
  VONDRA_COMPONENT(DestinatinOn)
 public:
  platform::GameObject* destination = nullptr;

  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace vondra
