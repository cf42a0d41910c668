#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

// A body the physics backend moves. Colliders on its object and on its descendants belong to it.
class Rigidbody : public Component {
  VONDRA_COMPONENT(Rigidbody)
 public:
  bool isKinematic = false;
  Vec3 velocity{0.0f};
  Vec3 angularVelocity{0.0f};
  float mass = 1.0f;
  bool useGravity = true;
};

}  // namespace vondra::platform
