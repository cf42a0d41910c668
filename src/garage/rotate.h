#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra {

// Spins its object by `rotat` × `rotationSpeed` degrees per second of scaled time about its
// own axes; stands still while the game is paused.
class rotate : public platform::Component {
  VONDRA_COMPONENT(rotate)
 public:
  platform::Vec3 rotat{0.0f};
  float rotationSpeed = 0.0f;

  void onUpdate() override;
};

}  // namespace vondra
