/*
 * Builds the mesh renderer's type record on first use, listing no fields.
 */
#include "platform/render/mesh_renderer.h"

namespace vondra::platform {

const TypeInfo& MeshRenderer::staticType() {
  static const TypeInfo type = TypeBuilder<MeshRenderer>("MeshRenderer").build();
  return type;
}

}  // namespace vondra::platform
