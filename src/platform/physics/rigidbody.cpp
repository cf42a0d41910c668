/*
 * Describes the body's scalar settings in its type record and reports the body to the Physics
 * service as it goes on and off. The vector fields, velocity among them, are not in the record.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace vondra::platform {

const TypeInfo& Rigidbody::staticType() {
  using R = Rigidbody;
  static const TypeInfo type = TypeBuilder<R>("Rigidbody")
                                   .scalar("isKinematic", &R::isKinematic)
                                   .scalar("mass", &R::mass)
                                   .scalar("useGravity", &R::useGravity)
                                   .scalar("drag", &R::drag)
                                   .scalar("angularDrag", &R::angularDrag)
                                   .build();
  return type;
}

// Has no effect before a backend is installed; Physics::install() then picks this body up.
void Rigidbody::onEnable() {
  engine().service<Physics>().bodyOn(*this);
}

void Rigidbody::onDisable() {
  engine().service<Physics>().bodyOff(*this);
}

}  // namespace vondra::platform
