#include "app/render/mesh_primitives.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vondra::app {

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

// The world is left-handed (x right, y up, z forward), so a viewer facing a surface with
// outward normal n and "up" v has cross(n, v) on the right: textures then read unmirrored.
Vec3 rightOf(const Vec3& normal, const Vec3& up) {
  return glm::cross(normal, up);
}

std::uint32_t addVertex(MeshData& mesh, const Vec3& position, const Vec3& normal, const Vec2& uv) {
  mesh.vertices.push_back({position, glm::normalize(normal), uv});
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Corners a (-u, -v), b (+u, -v), c (+u, +v), d (-u, +v) of a patch whose u runs to the
// viewer's right: this order keeps the outside winding.
void addPatch(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, c, b, a, d, c});
}

// A flat square of side 1 centred at `centre`, facing `normal`, with `up` as its texture's up.
void addFace(MeshData& mesh, const Vec3& centre, const Vec3& normal, const Vec3& up) {
  const Vec3 u = rightOf(normal, up) * 0.5f;
  const Vec3 v = up * 0.5f;
  const std::uint32_t a = addVertex(mesh, centre - u - v, normal, {0.0f, 0.0f});
  const std::uint32_t b = addVertex(mesh, centre + u - v, normal, {1.0f, 0.0f});
  const std::uint32_t c = addVertex(mesh, centre + u + v, normal, {1.0f, 1.0f});
  const std::uint32_t d = addVertex(mesh, centre - u + v, normal, {0.0f, 1.0f});
  addPatch(mesh, a, b, c, d);
}

// Around the vertical axis the angle phi runs to the right of a viewer outside the shape.
Vec3 around(float phi) {
  return {-std::sin(phi), 0.0f, std::cos(phi)};
}

// One row of a surface of revolution: latitude `theta` (-pi/2 at the bottom pole) on a sphere
// of `radius` whose centre sits at height `centreY`.
struct LatitudeRow {
  float theta;
  float centreY;
};

// A grid of rows x (segments + 1) vertices (the seam column is doubled for its texture
// coordinate). The first and last rows are poles: their collapsed triangles are left out.
void addLatitudeGrid(MeshData& mesh, const std::vector<LatitudeRow>& rows, int segments,
                     float radius, float bottomY, float topY) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (const LatitudeRow& row : rows) {
    const float ring = std::cos(row.theta);
    const float height = std::sin(row.theta);
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const Vec3 normal = around(phi) * ring + Vec3(0.0f, height, 0.0f);
      const Vec3 position = normal * radius + Vec3(0.0f, row.centreY, 0.0f);
      const float v = (position.y - bottomY) / (topY - bottomY);
      addVertex(mesh, position, normal, {static_cast<float>(j) / segments, v});
    }
  }
  const auto lastRow = static_cast<std::uint32_t>(rows.size() - 1);
  for (std::uint32_t i = 0; i < lastRow; ++i) {
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
      const std::uint32_t a = first + i * columns + j;
      const std::uint32_t b = a + 1;
      const std::uint32_t d = a + columns;
      const std::uint32_t c = d + 1;
      if (i != 0) mesh.indices.insert(mesh.indices.end(), {a, c, b});
      if (i + 1 != lastRow) mesh.indices.insert(mesh.indices.end(), {a, d, c});
    }
  }
}

}  // namespace

MeshData makeBox() {
  MeshData mesh;
  const Vec3 x{1.0f, 0.0f, 0.0f};
  const Vec3 y{0.0f, 1.0f, 0.0f};
  const Vec3 z{0.0f, 0.0f, 1.0f};
  for (const Vec3& side : {x, -x, z, -z}) addFace(mesh, side * 0.5f, side, y);
  addFace(mesh, y * 0.5f, y, z);
  addFace(mesh, -y * 0.5f, -y, z);
  return mesh;
}

MeshData makePlane() {
  MeshData mesh;
  addFace(mesh, Vec3(0.0f), Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f));
  return mesh;
}

MeshData makeQuad() {
  MeshData mesh;
  const Vec3 up{0.0f, 1.0f, 0.0f};
  addFace(mesh, Vec3(0.0f), Vec3(0.0f, 0.0f, -1.0f), up);  // the front, seen looking along +z
  addFace(mesh, Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), up);
  return mesh;
}

MeshData makeSphere(int rings, int segments) {
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  std::vector<LatitudeRow> rows;
  for (int i = 0; i <= rings; ++i)
    rows.push_back({-kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings), 0.0f});
  MeshData mesh;
  addLatitudeGrid(mesh, rows, segments, 0.5f, -0.5f, 0.5f);
  return mesh;
}

MeshData makeCylinder(int segments) {
  segments = std::max(segments, 3);
  MeshData mesh;
  const auto columns = static_cast<std::uint32_t>(segments + 1);
  for (float y : {-0.5f, 0.5f}) {
    for (int j = 0; j <= segments; ++j) {
      const float phi = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      const Vec3 normal = around(phi);
      addVertex(mesh, normal * 0.5f + Vec3(0.0f, y, 0.0f), normal,
                {static_cast<float>(j) / segments, y + 0.5f});
    }
  }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
    addPatch(mesh, j, j + 1, j + 1 + columns, j + columns);
  for (float y : {-0.5f, 0.5f}) {
    const Vec3 normal{0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f};
    const std::uint32_t centre = addVertex(mesh, {0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int j = 0; j < segments; ++j) {
      const Vec3 p = around(2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments));
      addVertex(mesh, p * 0.5f + Vec3(0.0f, y, 0.0f), normal,
                {0.5f + p.x * 0.5f, 0.5f + p.z * 0.5f});
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
      const std::uint32_t here = centre + 1 + j;
      const std::uint32_t next = centre + 1 + (j + 1) % static_cast<std::uint32_t>(segments);
      // phi turns clockwise seen from above, so the top cap takes the ring backwards.
      if (y > 0.0f)
        mesh.indices.insert(mesh.indices.end(), {centre, next, here});
      else
        mesh.indices.insert(mesh.indices.end(), {centre, here, next});
    }
  }
  return mesh;
}

MeshData makeCapsule(int ringsPerCap, int segments) {
  ringsPerCap = std::max(ringsPerCap, 1);
  segments = std::max(segments, 3);
  // Built at its true proportions (radius 0.5, height 2), then squeezed to height 1.
  std::vector<LatitudeRow> rows;
  for (int i = 0; i <= ringsPerCap; ++i)
    rows.push_back({-kPi / 2 + (kPi / 2) * static_cast<float>(i) / ringsPerCap, -0.5f});
  for (int i = 0; i <= ringsPerCap; ++i)
    rows.push_back({(kPi / 2) * static_cast<float>(i) / ringsPerCap, 0.5f});
  MeshData mesh;
  addLatitudeGrid(mesh, rows, segments, 0.5f, -1.0f, 1.0f);
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.position.y *= 0.5f;
    vertex.normal = glm::normalize(Vec3(vertex.normal.x, vertex.normal.y * 2.0f, vertex.normal.z));
  }
  return mesh;
}

MeshData makeShapeMesh(platform::MeshRenderer::Shape shape, MeshDetail detail) {
  using Shape = platform::MeshRenderer::Shape;
  // Segments round the axis, by detail: enough that no facet's edge strays a pixel from the
  // true outline at the largest size the detail is used for (see instance_batching.h).
  constexpr int kSegments[kMeshDetails] = {24, 16, 12, 8};
  const int segments = kSegments[static_cast<int>(detail)];
  switch (shape) {
    case Shape::Box:
      return makeBox();
    case Shape::Plane:
      return makePlane();
    case Shape::Quad:
      return makeQuad();
    case Shape::Sphere:
      return makeSphere(segments / 2, segments);
    case Shape::Cylinder:
      // Wheels and posts are seen side on close by: their outline is all facets.
      return makeCylinder(detail == MeshDetail::Fine ? 32 : segments);
    case Shape::Capsule:
      return makeCapsule(segments / 4, segments);
  }
  return makeBox();
}

MeshBounds meshBounds(const MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  MeshBounds bounds{Vec3(std::numeric_limits<float>::max()),
                    Vec3(std::numeric_limits<float>::lowest())};
  for (const MeshVertex& vertex : mesh.vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

}  // namespace vondra::app
