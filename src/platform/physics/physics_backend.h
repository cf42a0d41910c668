#pragma once

#include <optional>

#include "platform/core/math.h"

namespace vondra::platform {

class Collider;
class Rigidbody;

// What a ray cast into the physics world hit.
struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

// The seam between the engine's physics data and a physics engine (Bullet in the game, see
// platform/physics/bullet/). Everything a backend needs is plain component data; the game never
// talks to the backend directly.
//
// A backend READS, at the start of every step:
// - the enabled `Rigidbody` components on active objects: mass, `useGravity`, `isKinematic`,
//   `centerOfMass`, `drag`, `angularDrag`, and `velocity` / `angularVelocity` when game code
//   changed them since the backend last wrote them;
// - the enabled colliders on active objects (`BoxCollider`, `SphereCollider`, `MeshCollider`,
//   `WheelCollider`): shape, `center`, `size` / `radius` / triangles, `isTrigger`, and the world
//   transform of their object. The colliders of a body's object and of its descendants (up to a
//   nearer body) form that body's shape; a collider without a body is static;
// - every object's transform: an object with a body that game code moved since the last step is
//   teleported there (no sweep, no contacts on the way); a moved static collider moves;
// - the wheels: `motorTorque`, `brakeTorque`, `steerAngle` and the suspension and grip figures of
//   each `WheelCollider` of a body.
// A backend WRITES, after every step:
// - the world position and rotation of every dynamic body's object, its `velocity` and
//   `angularVelocity`; a kinematic body stays exactly where the game put it, with zero velocity;
// - each wheel's state (`isGrounded`, suspension compression, spin, ground point).
// A backend REPORTS, during every step, to the engine's `ContactDispatcher`:
// - trigger contacts: `enter` when a collider of a body starts to overlap a trigger collider (or
//   a trigger of a body overlaps another body's collider), `stay` every step while it does, `exit`
//   when it stops; each collider of a body on its own, a kinematic body included;
// - solid contacts: one `collide` per pair of colliders when they start touching.
// It never ends a contact it did not start (a contact a script reported stays the script's).
//
// The data components tell the backend when they come and go (object shown or hidden, component
// enabled or disabled, destroyed) through the `Physics` service; the backend keeps no pointer to
// a component that went off.
class PhysicsBackend {
 public:
  virtual ~PhysicsBackend() = default;

  virtual void colliderOn(Collider& collider) = 0;
  virtual void colliderOff(Collider& collider) = 0;
  virtual void bodyOn(Rigidbody& body) = 0;
  virtual void bodyOff(Rigidbody& body) = 0;

  // One fixed step of `seconds` of scaled time.
  virtual void step(float seconds) = 0;

  // The nearest solid collider along the ray (triggers are not hit), within `maxDistance`.
  virtual std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                            float maxDistance) const = 0;
};

}  // namespace vondra::platform
