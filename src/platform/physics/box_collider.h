#pragma once

#include "platform/physics/collider.h"

namespace vondra::platform {

// A box of `size` around `center`.
class BoxCollider : public Collider {
  VONDRA_COMPONENT(BoxCollider)
 public:
  BoxCollider() { shape = Shape::Box; }
};

}  // namespace vondra::platform
