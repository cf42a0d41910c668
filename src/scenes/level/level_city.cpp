/*
 * Builds two pieces of level scenery, the city template and an aeroplane that circles above it.
 * The city comes from the shared city builder and is parented to an inactive holder, while the
 * plane is put together from boxes under a turning pivot. Both functions create their objects in
 * the scene they are given and return the root to work with; for the city that is the city itself
 * and not its holder.
 */
#include "scenes/level/level_city.h"

#include "garage/rotate.h"
#include "scenes/city/city.h"
#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

GameObject& buildLevelCityTemplate(platform::Scene& scene) {
  // The template stands shown under a hidden holder, so its copy is shown where it is put.
  GameObject& holder = scene.createObject("Templates");
  holder.setActive(false);
  GameObject& city = buildCityTemplate(scene, holder);
  city.setActive(true);
  return city;
}

GameObject& buildSkyPlane(platform::Scene& scene) {
  // It circles round a pivot over the middle of the city.
  GameObject& pivot = scene.createObject("plane");
  pivot.transform().localPosition = Vec3{0.0f, 70.0f, 0.0f};
  auto& turn = pivot.addComponent<rotate>();
  turn.rotat = Vec3{0.0f, 1.0f, 0.0f};
  turn.rotationSpeed = 8.0f;
  auto white = plainSurface("PlaneBody", Color{0.95f, 0.95f, 0.97f, 1.0f});
  auto red = plainSurface("PlaneTrim", Color{0.85f, 0.15f, 0.12f, 1.0f});
  // The body sits 90 out from the pivot, so the turn carries it round a circle of that radius; its
  // long side runs along z, across the radius, so it points along its path.
  GameObject& plane = shapeObject(scene, &pivot, "Aeroplane", Shape::Box, {1.4f, 1.2f, 7.0f},
                                  {90.0f, 0.0f, 0.0f}, white);
  shapeObject(scene, &plane, "Wings", Shape::Box, {11.0f, 0.2f, 1.8f}, {0.0f, 0.1f, 0.5f}, red);
  shapeObject(scene, &plane, "Tail", Shape::Box, {3.6f, 0.2f, 1.0f}, {0.0f, 0.3f, -3.2f}, red);
  shapeObject(scene, &plane, "Fin", Shape::Box, {0.2f, 1.6f, 1.0f}, {0.0f, 1.0f, -3.2f}, red);
  shapeObject(scene, &plane, "Banner", Shape::Box, {0.1f, 2.2f, 12.0f}, {0.0f, -0.6f, -11.0f},
              plainSurface("PlaneBanner", Color{1.0f, 0.82f, 0.2f, 1.0f}));
  return pivot;
}

}  // namespace vondra::scenes
