#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra {

// On each shown car: the figures the car selection fills its bars with (0 to 1), and the
// paint it holds.
class car_script : public platform::Component {
  VONDRA_COMPONENT(car_script)
 public:
  float accelration = 0.0f;
  float speed = 0.0f;
  float brakes = 0.0f;
  float steering = 0.0f;
  platform::Color car_clr{1.0f};
  platform::Color mirror_clr{1.0f};
  platform::Color def_color{1.0f};
  platform::Color def_mirror{1.0f};

  void onEnable() override;
};

}  // namespace vondra
