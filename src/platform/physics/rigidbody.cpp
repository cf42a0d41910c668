#include "platform/physics/rigidbody.h"

#include "platform/core/engine.h"
#include "platform/physics/physics.h"

namespace vondra::platform {

const TypeInfo& Rigidbody::staticType() {
  static const TypeInfo type = TypeBuilder<Rigidbody>("Rigidbody").build();
  return type;
}

void Rigidbody::onEnable() {
  engine().service<Physics>().bodyOn(*this);
}

void Rigidbody::onDisable() {
  engine().service<Physics>().bodyOff(*this);
}

}  // namespace vondra::platform
