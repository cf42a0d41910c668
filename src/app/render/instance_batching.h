#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "app/render/mesh_primitives.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

// Kept in the header (no source file) so the benchmarks can time it on its own.

namespace vondra::app {

// How finely a round shape is drawn goes by how big it looks from the eye: its bounding radius
// over its distance, which in a 720-pixel-high view of 60 degrees is about a 620th of its radius
// in pixels. A far tree or wheel looks the same with a fraction of the triangles, which a
// software rasteriser pays for one by one (and its vertices, instance by instance).
inline constexpr float kMediumBelow = 0.1f;       // radius about 60 pixels
inline constexpr float kCoarseBelow = 0.04f;      // about 25 pixels
inline constexpr float kTinyBelow = 0.015f;       // about 9 pixels
inline constexpr float kTooSmallBelow = 0.0016f;  // about a pixel: not drawn at all

inline bool hasCoarseMesh(platform::MeshRenderer::Shape shape) {
  using Shape = platform::MeshRenderer::Shape;
  return shape == Shape::Sphere || shape == Shape::Cylinder || shape == Shape::Capsule;
}

// One mesh renderer as the renderer draws it this frame.
struct DrawItem {
  platform::MeshRenderer::Shape shape = platform::MeshRenderer::Shape::Box;
  const platform::Mesh* mesh = nullptr;        // drawn in place of the shape when set
  const platform::Texture* texture = nullptr;  // null: plain colour
  glm::mat4 model{1.0f};                       // places the unit mesh, size included
  platform::Color color{1.0f};
  platform::MeshRenderer::LightProbeUsage lightProbeUsage =
      platform::MeshRenderer::LightProbeUsage::BlendProbes;
  bool castShadows = true;
  bool mirrored = false;        // a negative scale turns its faces inside out
  float emission = 0.0f;        // light of its own, in units of its colour (lamps, lit windows)
  platform::Vec3 centre{0.0f};  // of its bounding sphere
  float radius = 0.0f;
};

// What one instance sends to the GPU, in the layout of the instance attributes.
struct GpuInstance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 params;  // x: the light-probe usage (0..3), y: the emission
};

// Instances [first, first + count) of a plan, drawn by one instanced call.
struct InstanceBatch {
  platform::MeshRenderer::Shape shape = platform::MeshRenderer::Shape::Box;
  const platform::Mesh* mesh = nullptr;  // the one drawn (a coarse one already chosen), if any
  const platform::Texture* texture = nullptr;
  bool transparent = false;
  bool castShadows = true;
  bool mirrored = false;
  MeshDetail detail = MeshDetail::Fine;  // of a round shape's mesh (see kMediumBelow)
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct BatchPlan {
  std::vector<GpuInstance> instances;
  std::vector<InstanceBatch> batches;
};

inline bool isTransparent(const DrawItem& item) {
  return item.color.a < 0.999f;
}

// How finely the round shapes of a plan are drawn.
enum class RoundDetail {
  ByDistance,  // by how big they look from the eye (kMediumBelow and below)
  Coarse,      // always coarse: a shadow map's texels are too big to show the difference
};

// The detail an item of `radius` at squared distance `distanceSquared` is drawn with.
inline MeshDetail detailFor(platform::MeshRenderer::Shape shape, float radius,
                            float distanceSquared, RoundDetail detail) {
  if (!hasCoarseMesh(shape)) return MeshDetail::Fine;
  if (detail == RoundDetail::Coarse) return MeshDetail::Coarse;
  // Compared squared: radius / distance < limit.
  const float r2 = radius * radius;
  if (r2 >= kMediumBelow * kMediumBelow * distanceSquared) return MeshDetail::Fine;
  if (r2 >= kCoarseBelow * kCoarseBelow * distanceSquared) return MeshDetail::Medium;
  if (r2 >= kTinyBelow * kTinyBelow * distanceSquared) return MeshDetail::Coarse;
  return MeshDetail::Tiny;
}

// The mesh of its own an item is drawn with: its coarse one from the mesh's distance on (the
// parts of one model switch together, whatever their size) and in a shadow map; null for a
// primitive shape.
inline const platform::Mesh* meshFor(const DrawItem& item, float distanceSquared,
                                     RoundDetail detail) {
  if (item.mesh == nullptr || item.mesh->coarse == nullptr) return item.mesh;
  const float from = item.mesh->coarseFrom;
  const bool far = detail == RoundDetail::Coarse || distanceSquared > from * from;
  return far ? item.mesh->coarse.get() : item.mesh;
}

// Groups the chosen items into as few batches as their looks allow: opaque ones by shape (and
// its detail), texture, shadow casting and mirroring, near to far inside a batch (so hidden pixels
// are rejected early); then the see-through ones far to near, a batch for each run that shares a
// look. `plan` keeps its memory from frame to frame.
inline void planBatches(std::span<const DrawItem> items, std::span<const std::uint32_t> chosen,
                        const platform::Vec3& eye, BatchPlan& plan,
                        RoundDetail detail = RoundDetail::ByDistance) {
  struct Entry {
    bool transparent;
    int shape;
    std::uintptr_t mesh;
    MeshDetail detail;
    std::uintptr_t texture;
    bool castShadows;
    bool mirrored;
    float distance;
    std::uint32_t index;
  };
  std::vector<Entry> entries;
  entries.reserve(chosen.size());
  for (std::uint32_t index : chosen) {
    if (index >= items.size()) continue;
    const DrawItem& item = items[index];
    const platform::Vec3 offset = item.centre - eye;
    const float distance = glm::dot(offset, offset);
    entries.push_back({isTransparent(item), static_cast<int>(item.shape),
                       reinterpret_cast<std::uintptr_t>(meshFor(item, distance, detail)),
                       detailFor(item.shape, item.radius, distance, detail),
                       reinterpret_cast<std::uintptr_t>(item.texture), item.castShadows,
                       item.mirrored, distance, index});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.transparent != b.transparent) return b.transparent;
    if (a.transparent && a.distance != b.distance) return a.distance > b.distance;
    if (a.shape != b.shape) return a.shape < b.shape;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.detail != b.detail) return a.detail < b.detail;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.castShadows != b.castShadows) return a.castShadows;
    if (a.mirrored != b.mirrored) return b.mirrored;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
  });

  plan.instances.clear();
  plan.batches.clear();
  plan.instances.reserve(entries.size());
  for (const Entry& entry : entries) {
    const DrawItem& item = items[entry.index];
    const auto first = static_cast<std::uint32_t>(plan.instances.size());
    const auto* mesh = reinterpret_cast<const platform::Mesh*>(entry.mesh);
    InstanceBatch* last = plan.batches.empty() ? nullptr : &plan.batches.back();
    if (last == nullptr || last->shape != item.shape || last->mesh != mesh ||
        last->detail != entry.detail || last->texture != item.texture ||
        last->transparent != entry.transparent || last->castShadows != item.castShadows ||
        last->mirrored != item.mirrored)
      plan.batches.push_back({item.shape, mesh, item.texture, entry.transparent, item.castShadows,
                              item.mirrored, entry.detail, first, 0});
    ++plan.batches.back().count;
    plan.instances.push_back(
        {item.model, item.color,
         glm::vec4(static_cast<float>(item.lightProbeUsage), item.emission, 0.0f, 0.0f)});
  }
}

}  // namespace vondra::app
