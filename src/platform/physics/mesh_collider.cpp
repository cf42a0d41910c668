/*
 * Builds the mesh collider's type record on first use, listing no fields.
 */
#include "platform/physics/mesh_collider.h"

namespace vondra::platform {

const TypeInfo& MeshCollider::staticType() {
  static const TypeInfo type = TypeBuilder<MeshCollider>("MeshCollider").build();
  return type;
}

}  // namespace vondra::platform
