#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

// A body the physics backend moves. Colliders on its object and on its descendants belong to it
// (see physics_backend.h for what the backend reads and writes).
class Rigidbody : public Component {
  VONDRA_COMPONENT(Rigidbody)
 public:
  // Frozen: physics no longer moves it; it stays exactly where the game puts it. Released, it
  // starts again from rest.
  bool isKinematic = false;
  Vec3 velocity{0.0f};         // metres a second, world axes
  Vec3 angularVelocity{0.0f};  // radians a second, world axes
  float mass = 1.0f;           // kilograms
  bool useGravity = true;
  Vec3 centerOfMass{0.0f};  // in the object's own axes
  float drag = 0.0f;        // share of the speed lost each second
  float angularDrag = 0.05f;
  // A force (newtons, world axes) pushed through the centre of mass in every step while it is
  // set: a car's downforce, a fan, a conveyor.
  Vec3 constantForce{0.0f};

  void onEnable() override;
  void onDisable() override;
};

}  // namespace vondra::platform
