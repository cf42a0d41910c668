/*
 * Tells the physics service and the contact dispatcher when a collider is switched on or off, and
 * finds the body it belongs to.
 */
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vondra::platform {

const TypeInfo& Collider::staticType() {
  static const TypeInfo type = TypeBuilder<Collider>("Collider").build();
  return type;
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject().getComponentInParent<Rigidbody>();
}

void Collider::onEnable() {
  engine().service<Physics>().colliderOn(*this);
}

void Collider::onDisable() {
  // The backend lets go of the collider first, because colliderDisabled below may run exit hooks,
  // which are game code.
  engine().service<Physics>().colliderOff(*this);
  auto& contacts = engine().service<ContactDispatcher>();
  if (scene().unloading())
    contacts.sceneUnloading(scene());
  else
    contacts.colliderDisabled(*this);
}

}  // namespace vondra::platform
