#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "app/render/instance_batching.h"
#include "platform/core/engine.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace vondra::app {

// Everything the mesh passes draw this frame: one item per enabled MeshRenderer on an active
// object (the loaded and the persistent scene), and the textures and meshes they use, each once.
struct DrawList {
  std::vector<DrawItem> items;
  std::vector<std::shared_ptr<platform::Texture>> textures;
  std::vector<std::shared_ptr<const platform::Mesh>> meshes;
  std::unordered_set<const platform::Mesh*> knownMeshes;  // those in `meshes`

  void clear() {
    items.clear();
    textures.clear();
    meshes.clear();
    knownMeshes.clear();
  }
};

// A material's "_Emission" is its items' own light, and its glow (platform::kGlowProperty)
// adds to that `darkness` times over (0 by day: nothing); items whose material is dark-only
// (platform::kDarkOnlyProperty) are left out by day.
void collectDrawList(const platform::Engine& engine, DrawList& list, float darkness = 0.0f);

// Whether an item goes into the shadow map: opaque shadow casters other than planes.
bool castsShadow(const DrawItem& item);

// The items (by index) a pass draws: those whose bounds touch `viewProjection`'s volume, and
// for a shadow pass only the items that cast shadows.
void selectItems(const DrawList& list, const glm::mat4& viewProjection, bool shadowCastersOnly,
                 std::vector<std::uint32_t>& chosen);

// Leaves out of `chosen` the items too small to see from `eye`: wholly inside a pixel or two
// (kTooSmallBelow, or `below`: a radius over distance), their vertices cost more than the dot
// they would make.
void dropTooSmall(const DrawList& list, const platform::Vec3& eye,
                  std::vector<std::uint32_t>& chosen, float below = kTooSmallBelow);

}  // namespace vondra::app
