#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"

namespace vondra::platform {

// A static surface of triangles (ground, ramps, loops), in its object's axes. Only static
// (without a body) or kinematic; a dynamic body uses boxes and spheres.
class MeshCollider : public Collider {
  VONDRA_COMPONENT(MeshCollider)
 public:
  MeshCollider() { shape = Shape::Mesh; }

  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> triangles;  // three vertex indices a triangle
};

}  // namespace vondra::platform
