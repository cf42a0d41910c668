/*
 * Collects triangles for car parts in one growing vertex and index list, then turns them into a
 * mesh of unit size. Closed shapes go through loft(), which roundedBox() and box() feed with
 * rings, and open surfaces go through sheet(). Both first add vertices with zero normals, settle
 * the winding, and let smoothNormals() derive the normals from it, so the winding must be final by
 * then. Each call works on its own new vertices, so separate parts never blend their shading.
 * fitMesh() comes last and leaves the builders unchanged.
 */
#include "scenes/cars/car_mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace vondra::scenes {

using platform::Vec3;

namespace {

// Vectors too short to divide by give the fallback instead.
Vec3 safeNormal(const Vec3& v, const Vec3& fallback) {
  const float length = glm::length(v);
  return length > 1e-9f ? v / length : fallback;
}

// The plain mean of the points, so a side with more points pulls it towards itself. An empty ring
// gives zero, as the divisor is at least 1.
Vec3 centroid(const std::vector<Vec3>& ring) {
  Vec3 sum{0.0f};
  for (const Vec3& p : ring) sum += p;
  return sum / static_cast<float>(std::max<std::size_t>(ring.size(), 1));
}

}  // namespace

std::uint32_t MeshBuilder::add(const Vec3& position, const Vec3& normal) {
  vertices_.push_back({position, normal});
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Rebuilds the normals of everything added since the two marks. The triangles from firstIndex on
// must use only vertices from firstVertex on, or finished normals of earlier parts would be added
// to.
void MeshBuilder::smoothNormals(std::size_t firstVertex, std::size_t firstIndex) {
  for (std::size_t v = firstVertex; v < vertices_.size(); ++v) vertices_[v].normal = Vec3{0.0f};
  for (std::size_t i = firstIndex; i + 2 < indices_.size(); i += 3) {
    Vertex& a = vertices_[indices_[i]];
    Vertex& b = vertices_[indices_[i + 1]];
    Vertex& c = vertices_[indices_[i + 2]];
    // Weighted by area: a sliver adds little.
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += face;
    b.normal += face;
    c.normal += face;
  }
  for (std::size_t v = firstVertex; v < vertices_.size(); ++v)
    vertices_[v].normal = safeNormal(vertices_[v].normal, Vec3{0.0f, 1.0f, 0.0f});
}

// Joins neighbouring rings with two triangles per side. Every ring needs as many points as the
// first, since vertices are found as r * n + k. Fewer than two rings or three points add nothing.
// With `wrap` the last ring joins the first and there are no caps.
void MeshBuilder::loft(std::span<const std::vector<Vec3>> rings, bool wrap) {
  if (rings.size() < 2 || rings.front().size() < 3) return;
  const std::size_t n = rings.front().size();
  const std::size_t firstVertex = vertices_.size();
  const std::size_t firstIndex = indices_.size();
  const auto base = static_cast<std::uint32_t>(firstVertex);
  std::vector<Vec3> middles;
  middles.reserve(rings.size());
  for (const auto& ring : rings) {
    middles.push_back(centroid(ring));
    for (const Vec3& p : ring) add(p, Vec3{0.0f});
  }
  // The rings all turn the same way round the line through their middles: faces wound with
  // that turn look out when it is counter-clockwise seen along the line.
  Vec3 turn{0.0f};
  const auto& firstRing = rings.front();
  for (std::size_t k = 0; k < n; ++k)
    turn += glm::cross(firstRing[k] - middles[0], firstRing[(k + 1) % n] - middles[0]);
  // Judged once, from the first ring and the step to the second, and then used for the whole tube.
  const bool outward = glm::dot(turn, middles[1] - middles[0]) >= 0.0f;
  const std::size_t spans = wrap ? rings.size() : rings.size() - 1;
  for (std::size_t r = 0; r < spans; ++r) {
    const std::size_t next = (r + 1) % rings.size();
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t k1 = (k + 1) % n;
      const auto a = base + static_cast<std::uint32_t>(r * n + k);
      const auto b = base + static_cast<std::uint32_t>(r * n + k1);
      const auto c = base + static_cast<std::uint32_t>(next * n + k1);
      const auto d = base + static_cast<std::uint32_t>(next * n + k);
      if (outward)
        indices_.insert(indices_.end(), {a, b, c, a, c, d});
      else
        indices_.insert(indices_.end(), {a, c, b, a, d, c});
    }
  }
  // Smooth round the tube; the caps get vertices of their own for a crisp edge.
  smoothNormals(firstVertex, firstIndex);
  if (wrap) return;
  for (const bool last : {false, true}) {
    const auto& ring = last ? rings.back() : rings.front();
    const Vec3 middle = last ? middles.back() : middles.front();
    const Vec3 inner = last ? middles[middles.size() - 2] : middles[1];
    // The ring's own plane (Newell's sum), turned away from the next ring in.
    Vec3 plane{0.0f};
    // Summed from the origin, not the middle: round a closed ring the offset cancels out.
    for (std::size_t k = 0; k < n; ++k) plane += glm::cross(ring[k], ring[(k + 1) % n]);
    if (glm::dot(plane, middle - inner) < 0.0f) plane = -plane;
    const Vec3 out = safeNormal(plane, safeNormal(middle - inner, Vec3{0.0f, 0.0f, 1.0f}));
    const std::uint32_t centre = add(middle, out);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec3& p : ring) add(p, out);
    for (std::size_t k = 0; k < n; ++k) {
      const auto a = first + static_cast<std::uint32_t>(k);
      const auto b = first + static_cast<std::uint32_t>((k + 1) % n);
      const Vec3 normal =
          glm::cross(vertices_[a].position - middle, vertices_[b].position - middle);
      // The two caps face opposite ways while their rings turn the same way, so the winding is
      // chosen against `out`.
      if (glm::dot(normal, out) >= 0.0f)
        indices_.insert(indices_.end(), {centre, a, b});
      else
        indices_.insert(indices_.end(), {centre, b, a});
    }
  }
}

// Builds a one-sided surface from rows of equal length. The winding follows from `inside`, not
// from the order of the points, so a caller can mirror a grid in x and pass it again, as
// BodyLoft::windowPatch() does.
void MeshBuilder::sheet(std::span<const std::vector<Vec3>> grid, const Vec3& inside) {
  if (grid.size() < 2 || grid.front().size() < 2) return;
  const std::size_t n = grid.front().size();
  const std::size_t firstVertex = vertices_.size();
  const std::size_t firstIndex = indices_.size();
  const auto base = static_cast<std::uint32_t>(firstVertex);
  for (const auto& row : grid)
    for (const Vec3& p : row) add(p, Vec3{0.0f});
  float facing = 0.0f;
  for (std::size_t r = 0; r + 1 < grid.size(); ++r)
    for (std::size_t k = 0; k + 1 < n; ++k) {
      const auto a = base + static_cast<std::uint32_t>(r * n + k);
      const auto b = base + static_cast<std::uint32_t>(r * n + k + 1);
      const auto c = base + static_cast<std::uint32_t>((r + 1) * n + k + 1);
      const auto d = base + static_cast<std::uint32_t>((r + 1) * n + k);
      const Vec3 face = glm::cross(vertices_[b].position - vertices_[a].position,
                                   vertices_[c].position - vertices_[a].position);
      // Larger faces weigh more in this vote, and only the first triangle of each cell counts.
      facing += glm::dot(face, vertices_[a].position - inside);
      indices_.insert(indices_.end(), {a, b, c, a, c, d});
    }
  // One way round for the whole sheet: the way most of it faces from `inside`.
  if (facing < 0.0f)
    for (std::size_t i = firstIndex; i < indices_.size(); i += 3)
      std::swap(indices_[i + 1], indices_[i + 2]);
  smoothNormals(firstVertex, firstIndex);
}

void MeshBuilder::roundedBox(const Vec3& centre, const Vec3& size, float bevel) {
  const Vec3 half = size * 0.5f;
  // Keeps the bevel below the smallest half size, so the straight edges never shrink to nothing: a
  // smallest half size of 0.2 allows at most 0.18.
  const float b = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}) * 0.9f);
  // Rings across z: the bevelled outline at the two faces' insets and the full one between.
  auto ring = [&](float inset) {
    const float x = half.x - inset;
    const float y = half.y - inset;
    // Comes to half.x - b whatever the inset. In the end rings x equals cx, so the corner points
    // meet in pairs and the outline becomes a plain rectangle.
    const float cx = x - (b - inset);
    const float cy = y - (b - inset);
    return std::vector<Vec3>{{centre + Vec3{x, -cy, 0.0f}},  {centre + Vec3{x, cy, 0.0f}},
                             {centre + Vec3{cx, y, 0.0f}},   {centre + Vec3{-cx, y, 0.0f}},
                             {centre + Vec3{-x, cy, 0.0f}},  {centre + Vec3{-x, -cy, 0.0f}},
                             {centre + Vec3{-cx, -y, 0.0f}}, {centre + Vec3{cx, -y, 0.0f}}};
  };
  std::vector<std::vector<Vec3>> rings;
  for (const auto& [inset, z] : {std::pair{b, -half.z}, std::pair{0.0f, -half.z + b},
                                 std::pair{0.0f, half.z - b}, std::pair{b, half.z}}) {
    auto r = ring(inset);
    for (Vec3& p : r) p.z = centre.z + z;
    rings.push_back(std::move(r));
  }
  loft(rings);
}

// Two rings of four points: 8 vertices for the sides and 5 for each cap make 18, with 16
// triangles. The sides share their corner vertices, so only the two z faces get crisp edges.
void MeshBuilder::box(const Vec3& centre, const Vec3& size) {
  const Vec3 h = size * 0.5f;
  std::vector<std::vector<Vec3>> rings;
  for (const float z : {-h.z, h.z})
    rings.push_back({centre + Vec3{h.x, -h.y, z}, centre + Vec3{h.x, h.y, z},
                     centre + Vec3{-h.x, h.y, z}, centre + Vec3{-h.x, -h.y, z}});
  loft(rings);
}

void MeshBuilder::append(const MeshBuilder& other) {
  // Taken before the insert, as the other builder's indices count from its own vertex 0.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
  for (std::uint32_t index : other.indices_) indices_.push_back(base + index);
}

// Adds up the tetrahedra between the origin and each triangle. A closed mesh wound outwards gives
// its positive volume, 2 for a 2 x 1 x 1 box, and one wound inwards gives the negative. For an
// open sheet the result depends on where it stands.
float MeshBuilder::signedVolume() const {
  double volume = 0.0;
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3)
    volume += glm::dot(
        vertices_[indices_[i]].position,
        glm::cross(vertices_[indices_[i + 1]].position, vertices_[indices_[i + 2]].position));
  return static_cast<float>(volume / 6.0);
}

// Moves the fine mesh into a box from -0.5 to 0.5 and returns the centre and size that undo it. A
// part from x = 1 to 3 gets centre 2 and size 2, so x = 3 becomes 0.5. An empty fine mesh returns
// early with an empty mesh, and the coarse one is ignored.
FittedMesh fitMesh(const MeshBuilder& fine, const MeshBuilder* coarse, float coarseFrom) {
  FittedMesh fitted;
  if (fine.vertices().empty()) {
    fitted.mesh = std::make_shared<platform::Mesh>();
    return fitted;
  }
  Vec3 low{fine.vertices().front().position};
  Vec3 high{low};
  for (const auto& vertex : fine.vertices()) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  fitted.centre = (low + high) * 0.5f;
  // A flat part keeps a sliver of depth, so its normals stay defined.
  fitted.size = glm::max(high - low, Vec3{1e-3f});
  auto fit = [&](const MeshBuilder& source) {
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->vertices.reserve(source.vertices().size());
    for (const auto& vertex : source.vertices()) {
      // The renderer scales normals back by the inverse of the size.
      mesh->vertices.push_back({(vertex.position - fitted.centre) / fitted.size,
                                safeNormal(vertex.normal * fitted.size, vertex.normal)});
    }
    mesh->indices = source.indices();
    return mesh;
  };
  auto mesh = fit(fine);
  // The coarse mesh is fitted with the fine one's centre and size, so both line up under the same
  // transform.
  if (coarse != nullptr) mesh->coarse = fit(*coarse);
  mesh->coarseFrom = coarseFrom;
  fitted.mesh = std::move(mesh);
  return fitted;
}

}  // namespace vondra::scenes
