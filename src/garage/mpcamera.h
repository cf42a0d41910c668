#pragma once

#include "platform/core/component.h"

namespace vondra {

// The overhead camera: hovers 140 units above `palyer`, looking straight down, with the top of
// its picture along the car's heading, so the map turns as the car does; or, with `northUp`,
// with north (+z) at the top whichever way the car faces.
class mpcamera : public platform::Component {
  VONDRA_COMPONENT(mpcamera)
 public:
  static constexpr float kHeight = 140.0f;

  platform::GameObject* palyer = nullptr;
  bool northUp = false;

  void onLateUpdate() override;
};

}  // namespace vondra
