#pragma once

#include <vector>

#include "platform/core/component.h"

namespace vondra {

// A ball trap: the car's "bus" collider entering it lets its held balls fall and roll.
class gravity_activator : public platform::Component {
  VONDRA_COMPONENT(gravity_activator)
 public:
  std::vector<platform::GameObject*> balls;  // each with a rigid body that starts kinematic

  void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace vondra
