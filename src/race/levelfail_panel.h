#pragma once

#include "platform/core/component.h"

namespace vondra {

// A fail zone of the race track: the car's body entering it fails the race (the failed panel,
// no controls, the car hidden, the game stopped), unless the race is already over.
class LevelfailPanel : public platform::Component {
  VONDRA_COMPONENT(LevelfailPanel)
 public:
  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace vondra
