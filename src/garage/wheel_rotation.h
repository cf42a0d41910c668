#pragma once

#include "platform/core/component.h"

namespace vondra {

// A shown wheel turning 500 degrees per second of scaled time about its own x axis.
class WheelRotation : public platform::Component {
  VONDRA_COMPONENT(WheelRotation)
 public:
  static constexpr float kDegreesPerSecond = 500.0f;

  void onUpdate() override;
};

}  // namespace vondra
