#pragma once

#include "platform/core/component.h"

namespace vondra::scenes {

// Rain chosen in one level stays chosen for the run (the director's class-wide `env`): a level
// scene that starts while it is set shows the city in rain from its first frame. It also hands
// the city's rain to the cars' wash, which shows it again after a wash in the rain.
class RainCarryOver : public platform::Component {
  VONDRA_COMPONENT(RainCarryOver)
 public:
  void onStart() override;
};

}  // namespace vondra::scenes
