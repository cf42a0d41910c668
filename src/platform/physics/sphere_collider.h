#pragma once

#include "platform/physics/collider.h"

namespace vondra::platform {

// A sphere of `radius` around `center`.
class SphereCollider : public Collider {
  VONDRA_COMPONENT(SphereCollider)
 public:
  SphereCollider() { shape = Shape::Sphere; }
};

}  // namespace vondra::platform
