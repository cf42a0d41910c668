/*
 * Passes colliders, bodies and ray casts on to the installed backend, and does nothing while there
 * is none. Calls made before installation are therefore lost, so install() goes through the
 * components already on and hands them over itself. From then on the engine's physics step drives
 * the backend.
 */
#include "platform/physics/physics.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace vondra::platform {

void Physics::install(Engine& engine, std::unique_ptr<PhysicsBackend> backend) {
  Physics& physics = engine.service<Physics>();
  physics.backend_ = std::move(backend);
  // What is already on joins the new world: bodies first, so their colliders find them.
  for (Component* c : engine.components()) {
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    if (auto* body = dynamic_cast<Rigidbody*>(c)) physics.backend_->bodyOn(*body);
  }
  for (Component* c : engine.components()) {
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    if (auto* collider = dynamic_cast<Collider*>(c)) physics.backend_->colliderOn(*collider);
  }
  // The backend and the flag are looked up at each step, so setSimulating(false) holds from the
  // next step on. The captured reference needs the service to stay at its address.
  engine.setPhysicsStep([&physics](float seconds) {
    if (physics.backend_ && physics.simulating_) physics.backend_->step(seconds);
  });
}

std::optional<RaycastHit> Physics::raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance) const {
  // Without a backend the result is the same as for a ray that hits nothing.
  if (!backend_) return std::nullopt;
  return backend_->raycast(origin, direction, maxDistance);
}

void Physics::colliderOn(Collider& collider) {
  if (backend_) backend_->colliderOn(collider);
}
void Physics::colliderOff(Collider& collider) {
  if (backend_) backend_->colliderOff(collider);
}
void Physics::bodyOn(Rigidbody& body) {
  if (backend_) backend_->bodyOn(body);
}
void Physics::bodyOff(Rigidbody& body) {
  if (backend_) backend_->bodyOff(body);
}

}  // namespace vondra::platform
