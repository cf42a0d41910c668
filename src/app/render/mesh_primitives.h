#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh_renderer.h"

namespace vondra::app {

struct MeshVertex {
  platform::Vec3 position;
  platform::Vec3 normal;  // unit length, pointing out of the shape
  platform::Vec2 uv;      // 0..1, v up
};

// A triangle list. Every triangle is wound so that cross(b - a, c - a) points along the outside.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The shapes a MeshRenderer draws, each of unit size and centred on the origin: they fill the
// cube -0.5..0.5 (the plane lies flat in y = 0 facing up, the quad in z = 0 seen from both
// sides), so scaling by MeshRenderer::size gives the renderer's bounds.
MeshData makeBox();
MeshData makePlane();
MeshData makeQuad();
MeshData makeSphere(int rings, int segments);
MeshData makeCylinder(int segments);
// Proportioned as a capsule of height 2 and diameter 1 squeezed into the unit cube, so that
// the usual size (1, 2, 1) has round ends.
MeshData makeCapsule(int ringsPerCap, int segments);

// How finely a round shape is divided: the smaller it looks, the fewer faces it needs for the
// same outline (the flat shapes have one detail only).
enum class MeshDetail : std::uint8_t { Fine, Medium, Coarse, Tiny };
inline constexpr int kMeshDetails = 4;

// The mesh the renderer uses for a shape at a detail.
MeshData makeShapeMesh(platform::MeshRenderer::Shape shape, MeshDetail detail = MeshDetail::Fine);

struct MeshBounds {
  platform::Vec3 min{0.0f};
  platform::Vec3 max{0.0f};
};
MeshBounds meshBounds(const MeshData& mesh);

}  // namespace vondra::app
