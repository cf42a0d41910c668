#include "platform/physics/rigidbody.h"

namespace vondra::platform {

const TypeInfo& Rigidbody::staticType() {
  static const TypeInfo type = TypeBuilder<Rigidbody>("Rigidbody").build();
  return type;
}

}  // namespace vondra::platform
