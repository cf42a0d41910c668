#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"

namespace vondra::platform {

const TypeInfo& Collider::staticType() {
  static const TypeInfo type = TypeBuilder<Collider>("Collider").build();
  return type;
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject().getComponentInParent<Rigidbody>();
}

void Collider::onDisable() {
  engine().service<ContactDispatcher>().colliderDisabled(*this);
}

}  // namespace vondra::platform
