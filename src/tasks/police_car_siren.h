#pragma once

#include "platform/core/component.h"

namespace vondra::platform {
class AudioSource;
}

namespace vondra {

// Sounds the siren while a police car is inside the trigger.
class PoliceCarSiren : public platform::Component {
  VONDRA_COMPONENT(PoliceCarSiren)
 public:
  platform::AudioSource* siren = nullptr;

  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
};

}  // namespace vondra
