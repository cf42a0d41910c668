#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace vondra::platform {

// A triangle list of a shape of the game's own making, drawn by a MeshRenderer in place of its
// primitive shape. Like the primitive shapes it fills the unit cube -0.5..0.5 (the renderer's
// size stretches it to its bounds), and every triangle is wound so that cross(b - a, c - a)
// points out of the shape. A mesh never changes once a renderer draws it.
struct Mesh {
  struct Vertex {
    Vec3 position;
    Vec3 normal;  // unit length
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // The same shape in fewer triangles, drawn in its place from `coarseFrom` metres away from
  // the eye (and in the shadow maps); null: this one at every distance.
  std::shared_ptr<const Mesh> coarse;
  float coarseFrom = 15.0f;

  std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace vondra::platform
