#pragma once

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra {

// A looping fill indicator on its object's picture: fills over 100 / Speed seconds of game time,
// then starts again from empty.
class Filler : public platform::Component {
  VONDRA_COMPONENT(Filler)
 public:
  float currentAmount = 1.0f;  // progress in percent
  float Speed = 10.0f;         // percent per second

  void onEnable() override;
  void onUpdate() override;

 private:
  platform::OneTimeLog faults_;
};

}  // namespace vondra
