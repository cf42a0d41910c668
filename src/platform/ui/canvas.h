#pragma once

#include "platform/core/component.h"

namespace vondra::platform {

// Marks the root of a user interface: every object below it is a UI element laid out in the
// 1280 x 720 reference layout (see UiRect). Canvases are drawn in rising sortingOrder, so the
// highest one is on top.
class Canvas : public Component {
  VONDRA_COMPONENT(Canvas)
 public:
  int sortingOrder = 0;
};

}  // namespace vondra::platform
