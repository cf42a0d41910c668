#pragma once

#include "loading/one_time_log.h"
#include "platform/core/component.h"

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
  OneTimeLog faults_;
};

}  // namespace vondra
