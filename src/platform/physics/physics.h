#pragma once

#include <memory>
#include <optional>

#include "platform/physics/physics_backend.h"

namespace vondra::platform {

class Engine;

// The engine's physics: an engine service (`engine.service<Physics>()`) that holds the backend
// and steps it in the engine's fixed steps. Without a backend (most unit tests) the physics data
// stays data and contacts come only from whoever reports them.
class Physics {
 public:
  // Installs `backend` and has `engine` step it in its fixed physics steps (`Time::fixedDeltaTime`
  // of scaled time, none while the time scale is 0). The colliders and bodies already on are
  // handed to it.
  static void install(Engine& engine, std::unique_ptr<PhysicsBackend> backend);

  PhysicsBackend* backend() const { return backend_.get(); }

  // A script's `physics off` stops the simulation (nothing moves by physics, no physics
  // contacts) so that contact logic can be tested with scripted contacts alone.
  bool simulating() const { return simulating_; }
  void setSimulating(bool on) { simulating_ = on; }

  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance) const;

  // Called by the data components.
  void colliderOn(Collider& collider);
  void colliderOff(Collider& collider);
  void bodyOn(Rigidbody& body);
  void bodyOff(Rigidbody& body);

 private:
  std::unique_ptr<PhysicsBackend> backend_;
  bool simulating_ = true;
};

}  // namespace vondra::platform
