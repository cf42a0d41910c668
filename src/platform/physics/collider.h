#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

class Rigidbody;

// A shape the physics backend tests for contacts. A trigger only reports overlaps; a solid one
// collides. The backend reports contacts to the ContactDispatcher service.
class Collider : public Component {
  VONDRA_COMPONENT(Collider)
 public:
  enum class Shape { Box, Sphere, Capsule, Mesh, Wheel };

  Shape shape = Shape::Box;
  bool isTrigger = false;
  Vec3 center{0.0f};
  Vec3 size{1.0f};
  float radius = 0.5f;

  // The body on this object or the nearest parent that has one; null if none.
  Rigidbody* attachedRigidbody() const;

  // A collider tells the physics backend when it comes and goes. Switched off (disabled, object
  // hidden or destroyed) it leaves every trigger it is in.
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vondra::platform
