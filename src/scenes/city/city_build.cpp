/*
 * Provides the common pieces the city is put together from: materials, drawn shapes, colliders and
 * quarter-turn placement. Materials passed through wettable are also listed in the CityBuild with
 * a dry and a wet colour. The collider helpers add to an object that already exists, and their
 * measures are in that object's own space.
 */
#include "scenes/city/city_build.h"

#include <cmath>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {
// What rain does to a wet surface's colour besides darkening it.
const Color kWetTint{0.92f, 0.96f, 1.06f, 1.0f};
}  // namespace

std::shared_ptr<platform::Material> surface(std::string name, const Color& color) {
  return plainSurface(std::move(name), color);
}

std::shared_ptr<platform::Material> wettable(CityBuild& city,
                                             std::shared_ptr<platform::Material> material,
                                             float wetness) {
  const Color dry = material->color;
  // With wetness 0.3 a red of 0.5 becomes 0.5 * 0.7 * 0.92 = 0.322, while blue loses less, which
  // cools the colour. Alpha is put back below, so that wetting never makes a surface more
  // transparent.
  Color wet = dry * (1.0f - wetness) * kWetTint;
  wet.a = dry.a;
  city.wetSurfaces.push_back({material, dry, wet});
  return material;
}

GameObject& piece(CityBuild& city, GameObject& parent, std::string name, Shape shape,
                  const Vec3& size, const Vec3& position,
                  std::shared_ptr<platform::Material> material, bool castShadows) {
  GameObject& object =
      shapeObject(city.scene, &parent, std::move(name), shape, size, position, std::move(material));
  if (!castShadows) object.getComponent<platform::MeshRenderer>()->castShadows = false;
  return object;
}

void solid(GameObject& object, const Vec3& size, const Vec3& centre) {
  auto& box = object.addComponent<platform::BoxCollider>();
  box.size = size;
  box.center = centre;
}

// Centred on the object's origin in height too. The top is drawn in by `ramp` on each side: 10 by
// 6 with a ramp of 0.5 has a 9 by 5 top. A ramp beyond half a side closes the top to a ridge or a
// point.
void rampedSlab(GameObject& object, float sizeX, float sizeZ, float height, float ramp) {
  const float x = sizeX * 0.5f;
  const float z = sizeZ * 0.5f;
  const float ix = std::max(x - ramp, 0.0f);
  const float iz = std::max(z - ramp, 0.0f);
  auto& slab = object.addComponent<platform::MeshCollider>();
  const float low = -height * 0.5f;
  const float high = height * 0.5f;
  slab.vertices = {{-x, low, -z},    {x, low, -z},    {x, low, z},    {-x, low, z},
                   {-ix, high, -iz}, {ix, high, -iz}, {ix, high, iz}, {-ix, high, iz}};
  // Corners 0 to 3 are the floor and 4 to 7 the top above them; each triangle is wound to face
  // outwards, so keep the order when editing.
  slab.triangles = {4, 6, 5, 4, 7, 6,   // top
                    0, 5, 1, 0, 4, 5,   // south slope
                    1, 6, 2, 1, 5, 6,   // east slope
                    2, 7, 3, 2, 6, 7,   // north slope
                    3, 4, 0, 3, 7, 4,   // west slope
                    0, 1, 2, 0, 2, 3};  // floor
}

// Stands on the object's origin, from y = 0 to `height`, and needs at least 3 sides. Vertices 0 to
// n - 1 are the bottom ring, n to 2n - 1 the top one.
void prism(GameObject& object, float radius, float height, int sides) {
  auto& shape = object.addComponent<platform::MeshCollider>();
  const auto n = static_cast<std::uint32_t>(sides);
  for (float y : {0.0f, height})
    for (int i = 0; i < sides; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
      shape.vertices.push_back({std::sin(a) * radius, y, std::cos(a) * radius});
    }
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t j = (i + 1) % n;
    shape.triangles.insert(shape.triangles.end(), {i, j, n + j, i, n + j, n + i});
    // The two edges touching vertex 0 would give flat triangles, so 6 sides make 4 triangles per
    // cap.
    if (i > 0 && j > 0)  // the caps, as fans from vertex 0
      shape.triangles.insert(shape.triangles.end(), {0, j, i, n, n + i, n + j});
  }
}

// Each turn takes +z to +x, exactly and without rounding; the centre's height is kept.
Vec3 turned(const Vec3& centre, float x, float z, int turns) {
  // The second modulo brings negative turns into 0 to 3: -1 becomes 3.
  switch (((turns % 4) + 4) % 4) {
    case 1:
      return centre + Vec3(z, 0.0f, -x);
    case 2:
      return centre + Vec3(-x, 0.0f, -z);
    case 3:
      return centre + Vec3(-z, 0.0f, x);
    default:
      return centre + Vec3(x, 0.0f, z);
  }
}

}  // namespace vondra::scenes::city_build
