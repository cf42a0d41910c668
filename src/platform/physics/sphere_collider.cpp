/*
 * Builds the sphere collider's type record on first use, listing no fields.
 */
#include "platform/physics/sphere_collider.h"

namespace vondra::platform {

const TypeInfo& SphereCollider::staticType() {
  static const TypeInfo type = TypeBuilder<SphereCollider>("SphereCollider").build();
  return type;
}

}  // namespace vondra::platform
