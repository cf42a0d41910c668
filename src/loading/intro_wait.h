#pragma once

#include "platform/core/component.h"

namespace vondra {

// A splash screen that hands over to the menu scene after a pause.
class intro_wait : public platform::Component {
  VONDRA_COMPONENT(intro_wait)
 public:
  float wait_time = 2.0f;  // seconds of game time before the menu loads

  void onStart() override;

  platform::Sequence wait_for_intro();
};

}  // namespace vondra
