/*
 * Flattens the scene's active mesh renderers into one list of items, from which each pass then
 * picks by index. collectDrawList fills the list, selectItems gathers the indices whose bounding
 * spheres touch a view volume, and dropTooSmall thins such a selection in place. The indices point
 * into list.items, so a selection holds only until the list is collected again.
 */
#include "app/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "app/render/frustum.h"
#include "app/render/view_math.h"
#include "platform/core/game_object.h"
#include "platform/render/glow.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace vondra::app {

namespace {
// A material's own light: 1 shows its colour at full strength in the dark.
constexpr const char* kEmissionProperty = "_Emission";

// The finite check has to come first: std::max(NaN, 0.0f) compares false and would hand the NaN
// back.
float nonNegative(float value) {
  return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
}
}  // namespace

void collectDrawList(const platform::Engine& engine, DrawList& list, float darkness) {
  list.clear();
  for (platform::MeshRenderer* renderer : engine.componentsOf<platform::MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const platform::GameObject& object = renderer->gameObject();
    if (object.released()) continue;

    DrawItem item;
    item.shape = renderer->shape;
    if (const platform::Mesh* mesh = renderer->mesh.get()) {
      item.mesh = mesh;
      // insert reports true only for a mesh not met before, so a mesh shared by many renderers is
      // listed once.
      if (list.knownMeshes.insert(mesh).second) list.meshes.push_back(renderer->mesh);
    }
    item.model = instanceMatrix(object.transform().localToWorld(), renderer->shape, renderer->size);
    item.lightProbeUsage = renderer->lightProbeUsage;
    item.castShadows = renderer->castShadows;
    if (const platform::Material* material = renderer->material.get()) {
      if (darkness <= 0.0f && material->getFloat(platform::kDarkOnlyProperty) > 0.0f) continue;
      item.color = material->color;
      item.emission = nonNegative(material->getFloat(kEmissionProperty));
      // Nothing added by day, so what glows at night looks by day as it always did.
      if (darkness > 0.0f)
        item.emission += nonNegative(material->getFloat(platform::kGlowProperty)) * darkness;
      item.texture = material->mainTexture.get();
      // Neighbouring renderers often share a texture, so a match with the last one added skips the
      // search through the list.
      if (item.texture != nullptr &&
          (list.textures.empty() || list.textures.back().get() != item.texture)) {
        bool known = false;
        for (const auto& texture : list.textures) known = known || texture.get() == item.texture;
        if (!known) list.textures.push_back(material->mainTexture);
      }
    }
    // An odd number of flipped axes reverses the triangles' winding: scale (-1, 1, 1) gives -1,
    // while (-1, -1, 1) gives +1 and is not mirrored.
    item.mirrored = glm::determinant(glm::mat3(item.model)) < 0.0f;
    const BoundingSphere bounds = instanceBounds(item.model);
    item.centre = bounds.centre;
    item.radius = bounds.radius;
    list.items.push_back(item);
  }
}

bool castsShadow(const DrawItem& item) {
  // A plane is a floor: it could only shadow what lies under it, and, as big as floors are,
  // it would fill the whole shadow map.
  return item.castShadows && !isTransparent(item) &&
         item.shape != platform::MeshRenderer::Shape::Plane;
}

void selectItems(const DrawList& list, const glm::mat4& viewProjection, bool shadowCastersOnly,
                 std::vector<std::uint32_t>& chosen) {
  chosen.clear();
  const Frustum frustum(viewProjection);
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (shadowCastersOnly && !castsShadow(item)) continue;
    if (frustum.intersectsSphere(item.centre, item.radius))
      chosen.push_back(static_cast<std::uint32_t>(i));
  }
}

void dropTooSmall(const DrawList& list, const platform::Vec3& eye,
                  std::vector<std::uint32_t>& chosen, float below) {
  std::erase_if(chosen, [&](std::uint32_t index) {
    const DrawItem& item = list.items[index];
    const platform::Vec3 offset = item.centre - eye;
    // Squares both sides of radius / distance < below, which saves a root and a division. With
    // below = 0.01, a radius of 0.1 is dropped beyond 10 units. An eye at the centre makes the
    // right side 0, so that item stays.
    return item.radius * item.radius < below * below * glm::dot(offset, offset);
  });
}

}  // namespace vondra::app
