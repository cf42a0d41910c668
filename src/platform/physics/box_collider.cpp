/*
 * Registers the box collider's type by name, without operations or fields of its own.
 */
#include "platform/physics/box_collider.h"

namespace vondra::platform {

const TypeInfo& BoxCollider::staticType() {
  static const TypeInfo type = TypeBuilder<BoxCollider>("BoxCollider").build();
  return type;
}

}  // namespace vondra::platform
