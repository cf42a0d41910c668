#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace vondra::scenes {

// Triangles in metres, put together piece by piece for a car's parts, then fitted to the unit
// cube a MeshRenderer stretches to its size.
class MeshBuilder {
 public:
  using Vertex = platform::Mesh::Vertex;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }

  // A closed tube through `rings` (each a loop of the same number of points, in the same turn),
  // capped flat at both ends unless `wrap` joins the last ring to the first (a tyre). Normals
  // are smooth round the tube and flat on the caps; the winding faces out.
  void loft(std::span<const std::vector<platform::Vec3>> rings, bool wrap = false);
  // An open sheet through the rows of `grid` (each of the same length), its faces turned away
  // from `inside`, smooth normals.
  void sheet(std::span<const std::vector<platform::Vec3>> grid, const platform::Vec3& inside);
  // A box of `size` centred on `centre` with its edges bevelled by `bevel` (a lamp, a bumper).
  void roundedBox(const platform::Vec3& centre, const platform::Vec3& size, float bevel);
  // A plain box: the far stand-in of a rounded one.
  void box(const platform::Vec3& centre, const platform::Vec3& size);
  void append(const MeshBuilder& other);

  // The volume the closed pieces hold (negative when faces point in): a check for closedness.
  float signedVolume() const;

 private:
  std::uint32_t add(const platform::Vec3& position, const platform::Vec3& normal);
  void smoothNormals(std::size_t firstVertex, std::size_t firstIndex);

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

// A mesh of a part, fitted into the unit cube, with where it sits and how big it is: a renderer
// of `size` on an object at `centre` draws it where it was built.
struct FittedMesh {
  std::shared_ptr<const platform::Mesh> mesh;
  platform::Vec3 centre{0.0f};
  platform::Vec3 size{1.0f};
};

// `fine`, and `coarse` (when given) as its stand-in from `coarseFrom` metres away, in the same
// frame.
FittedMesh fitMesh(const MeshBuilder& fine, const MeshBuilder* coarse = nullptr,
                   float coarseFrom = 15.0f);

}  // namespace vondra::scenes
