#pragma once

#include "platform/core/component.h"

namespace vondra {

// A start countdown: three, two, one, go, one second each in scaled time, with motionless
// dummy opponents meanwhile; at the end the live opponents are shown. Leaves the time scale
// alone.
class countdowns : public platform::Component {
  VONDRA_COMPONENT(countdowns)
 public:
  platform::GameObject* three = nullptr;
  platform::GameObject* two = nullptr;
  platform::GameObject* one = nullptr;
  platform::GameObject* go = nullptr;
  platform::GameObject* dummycars = nullptr;
  platform::GameObject* Aicar = nullptr;
  static inline countdowns* instance = nullptr;

  void onStart() override;
  void onDestroy() override;

  void countDo();

  // Timed sequence.
  platform::Sequence ccount();
};

}  // namespace vondra
