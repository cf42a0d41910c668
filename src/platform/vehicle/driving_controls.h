#pragma once

#include "platform/core/component.h"

namespace vondra::platform {

// Marks the canvas that holds the on-screen driving controls, so the game can show or hide
// them as a whole.
class DrivingControls : public Component {
  VONDRA_COMPONENT(DrivingControls)
};

}  // namespace vondra::platform
