/*
 * Checks the vertices and indices of the basic shapes: their counts, bounds, normals, winding and
 * reduced detail levels. shapeCases pairs a mesh of each kind with the numbers it should have, and
 * two tests walk that table; the rest look closer at the quad, the capsule and the choice of mesh
 * by shape and detail. All shapes are centred on the origin and fit a cube of side 1, so an
 * object's size can be applied as a plain scale.
 */
#include "app/render/mesh_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vondra::app {
namespace {

using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

// One mesh with its expected vertex count and bounds; the name labels failures.
struct ShapeCase {
  std::string name;
  MeshData mesh;
  std::size_t vertices;
  Vec3 min;
  Vec3 max;
};

// A box needs 24 vertices, not 8, because each corner has a different normal on each of its three
// faces. The small counts still reach the full bounds: 8 rings put a row on the sphere's equator,
// and 12 segments, a multiple of four, let a ring that starts on an axis touch all four sides.
std::vector<ShapeCase> shapeCases() {
  return {
      {"box", makeBox(), 24, Vec3(-0.5f), Vec3(0.5f)},
      {"plane", makePlane(), 4, {-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}},
      {"quad", makeQuad(), 8, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
      // (rings + 1) rows of (segments + 1) vertices, the seam doubled.
      {"sphere", makeSphere(8, 12), 9 * 13, Vec3(-0.5f), Vec3(0.5f)},
      // Side: two rows of (segments + 1); each cap: a centre and a ring.
      {"cylinder", makeCylinder(12), 2 * 13 + 2 * 13, Vec3(-0.5f), Vec3(0.5f)},
      // Two half spheres of (rings + 1) rows each.
      {"capsule", makeCapsule(4, 12), 2 * 5 * 13, Vec3(-0.5f), Vec3(0.5f)},
  };
}

TEST(MeshPrimitives, VertexCountsAndBoundsFitTheUnitShape) {
  for (const ShapeCase& c : shapeCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mesh.vertices.size(), c.vertices);
    const MeshBounds bounds = meshBounds(c.mesh);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(bounds.min[axis], c.min[axis], 1e-5f) << "axis " << axis;
      EXPECT_NEAR(bounds.max[axis], c.max[axis], 1e-5f) << "axis " << axis;
    }
  }
}

TEST(MeshPrimitives, NormalsAreUnitAndTrianglesFaceOutwards) {
  for (const ShapeCase& c : shapeCases()) {
    SCOPED_TRACE(c.name);
    const MeshData& mesh = c.mesh;
    ASSERT_FALSE(mesh.indices.empty());
    // The loop below reads three indices at a time, so a leftover one or two would make it run
    // past the end.
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const MeshVertex& v : mesh.vertices) {
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-5f);
      EXPECT_GE(v.uv.x, 0.0f);
      EXPECT_LE(v.uv.x, 1.0f);
      EXPECT_GE(v.uv.y, 0.0f);
      EXPECT_LE(v.uv.y, 1.0f);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      // The indices are checked before they are used, since the next lines read the vertices
      // through them.
      ASSERT_LT(mesh.indices[i], mesh.vertices.size());
      ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
      ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
      const MeshVertex& a = mesh.vertices[mesh.indices[i]];
      const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
      const MeshVertex& d = mesh.vertices[mesh.indices[i + 2]];
      // The length of this vector is twice the triangle's area, and its direction follows the
      // winding. That is why one product serves both checks below.
      const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
      // No collapsed triangles (the poles leave theirs out) ...
      ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3;
      // ... and each winds towards the outside its vertices' normals show.
      EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
    }
  }
}

// With back faces culled, a single set of triangles would vanish from one side, so the quad
// carries two sets of four vertices with opposite normals.
TEST(MeshPrimitives, QuadShowsAFrontAndABack) {
  const MeshData quad = makeQuad();
  int front = 0;
  int back = 0;
  for (const MeshVertex& v : quad.vertices) {
    if (v.normal.z < -0.99f) ++front;
    if (v.normal.z > 0.99f) ++back;
  }
  EXPECT_EQ(front, 4);
  EXPECT_EQ(back, 4);
}

TEST(MeshPrimitives, CapsuleHasRoundEndsAtHeightTwiceItsWidth) {
  // Stretched to its usual size, the capsule's normals must be those of a true capsule:
  // on the end caps they point away from the cap's centre.
  const MeshData capsule = makeCapsule(4, 12);
  // The mesh fits a unit cube, so its end caps are squashed to a height of 0.25. Doubling y makes
  // them half spheres of radius 0.5, centred at y = 0.5 and y = -0.5.
  const Vec3 size{1.0f, 2.0f, 1.0f};
  for (const MeshVertex& v : capsule.vertices) {
    const Vec3 p = v.position * size;
    const Vec3 n = glm::normalize(v.normal / size);  // inverse transpose of the stretch
    // The straight side, where normals lie level. The rows where the caps begin sit at exactly
    // 0.5, and the small margin counts them here too.
    if (std::abs(p.y) <= 0.5f + 1e-4f) {
      EXPECT_NEAR(n.y, 0.0f, 1e-4f);
      continue;
    }
    const Vec3 capCentre{0.0f, p.y > 0.0f ? 0.5f : -0.5f, 0.0f};
    EXPECT_NEAR(glm::length(p - capCentre), 0.5f, 1e-4f);
    // A product above 0.9999 allows less than one degree between the two directions.
    EXPECT_GT(glm::dot(glm::normalize(p - capCentre), n), 0.9999f);
  }
}

TEST(MeshPrimitives, EveryShapeHasItsMesh) {
  for (Shape shape :
       {Shape::Box, Shape::Cylinder, Shape::Sphere, Shape::Plane, Shape::Quad, Shape::Capsule}) {
    const MeshData mesh = makeShapeMesh(shape);
    EXPECT_FALSE(mesh.vertices.empty()) << static_cast<int>(shape);
    EXPECT_FALSE(mesh.indices.empty()) << static_cast<int>(shape);
  }
  EXPECT_EQ(makeShapeMesh(Shape::Plane).vertices.size(), makePlane().vertices.size());
}

TEST(MeshPrimitives, LowerDetailsOfRoundShapesHaveFewerFacesInTheSameBounds) {
  for (Shape shape : {Shape::Cylinder, Shape::Sphere, Shape::Capsule}) {
    const MeshData fine = makeShapeMesh(shape);
    const MeshBounds a = meshBounds(fine);
    // Holds the index count of the level before, so each level must be strictly smaller than the
    // last and not merely smaller than the finest.
    std::size_t finer = fine.indices.size();
    for (MeshDetail detail : {MeshDetail::Medium, MeshDetail::Coarse, MeshDetail::Tiny}) {
      const MeshData mesh = makeShapeMesh(shape, detail);
      EXPECT_LT(mesh.indices.size(), finer) << static_cast<int>(shape);
      finer = mesh.indices.size();
      const MeshBounds b = meshBounds(mesh);
      for (int axis = 0; axis < 3; ++axis) {
        // The tolerance is wider than for the full meshes, because a ring with fewer points need
        // not touch every side of the unit cube.
        EXPECT_NEAR(a.min[axis], b.min[axis], 0.02f) << static_cast<int>(shape);
        EXPECT_NEAR(a.max[axis], b.max[axis], 0.02f) << static_cast<int>(shape);
      }
    }
    EXPECT_LT(makeShapeMesh(shape, MeshDetail::Coarse).indices.size() * 2, fine.indices.size())
        << static_cast<int>(shape);
  }
  // A box has no faces to spare.
  EXPECT_EQ(makeShapeMesh(Shape::Box, MeshDetail::Tiny).indices.size(), makeBox().indices.size());
}

}  // namespace
}  // namespace vondra::app
