#pragma once

#include "platform/core/component.h"

namespace vondra::platform {

// A third-person camera behind `target`: `distance` metres back along the target's forward
// axis and `height` metres up, looking at the target. Placed after every update of the frame.
class VehicleCamera : public Component {
  VONDRA_COMPONENT(VehicleCamera)
 public:
  GameObject* target = nullptr;
  float distance = 6.0f;
  float height = 2.0f;

  void onLateUpdate() override;
};

}  // namespace vondra::platform
