// The garage set around the showroom's turntable: floor, walls and the lights above. The panels
// carry their own title signs.

#include <memory>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/main_menu/menu_parts.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::MeshRenderer;
using platform::Vec3;

namespace {

// Makes a new material on each call; pieces handed the same pointer share it, so recolouring one
// wall's material later recolours all three.
std::shared_ptr<platform::Material> surface(std::string name, const Color& color) {
  auto m = std::make_shared<platform::Material>();
  m->name = std::move(name);
  m->color = color;
  return m;
}

// The position is relative to the garage object, so the whole set moves with it.
void piece(platform::Scene& scene, GameObject& garage, std::string name, MeshRenderer::Shape shape,
           const Vec3& size, const Vec3& position, std::shared_ptr<platform::Material> material) {
  GameObject& object = scene.createObject(std::move(name), &garage);
  object.transform().localPosition = position;
  auto& renderer = object.addComponent<MeshRenderer>();
  renderer.shape = shape;
  renderer.size = size;
  renderer.material = std::move(material);
}

}  // namespace

GameObject& buildGarageTemplate(platform::Scene& scene, GameObject& holder) {
  using Shape = MeshRenderer::Shape;
  GameObject& garage = scene.createObject("Garage", &holder);
  auto floor = surface("garage floor", Color{0.32f, 0.33f, 0.36f, 1.0f});
  auto wall = surface("garage wall", Color{0.78f, 0.8f, 0.84f, 1.0f});
  auto stripe = surface("garage stripe", Color{0.95f, 0.55f, 0.1f, 1.0f});
  auto turntable = surface("turntable", Color{0.16f, 0.17f, 0.2f, 1.0f});

  piece(scene, garage, "Floor", Shape::Box, {18.0f, 0.2f, 18.0f}, {0.0f, -0.1f, 0.0f}, floor);
  piece(scene, garage, "Turntable", Shape::Cylinder, {7.0f, 0.15f, 7.0f}, {0.0f, 0.075f, 0.0f},
        turntable);
  piece(scene, garage, "TurntableRing", Shape::Cylinder, {7.3f, 0.1f, 7.3f}, {0.0f, 0.05f, 0.0f},
        stripe);
  piece(scene, garage, "BackWall", Shape::Box, {18.0f, 7.0f, 0.3f}, {0.0f, 3.5f, 9.0f}, wall);
  piece(scene, garage, "LeftWall", Shape::Box, {0.3f, 7.0f, 18.0f}, {-9.0f, 3.5f, 0.0f}, wall);
  piece(scene, garage, "RightWall", Shape::Box, {0.3f, 7.0f, 18.0f}, {9.0f, 3.5f, 0.0f}, wall);
  piece(scene, garage, "WallStripe", Shape::Box, {18.0f, 0.4f, 0.32f}, {0.0f, 1.2f, 8.98f}, stripe);

  // The set is open to the sky, so its lamps are lights only: a lamp's box would hang from
  // nothing, a dark slab at the top of the view whenever a camera looks up at it.
  for (float x : {-4.0f, 0.0f, 4.0f}) {
    GameObject& lampObject = scene.createObject("CeilingLamp", &garage);
    lampObject.transform().localPosition = {x, 6.6f, 0.0f};
    auto& light = lampObject.addComponent<platform::Light>();
    light.type = platform::Light::Type::Point;
    light.intensity = 0.8f;
  }
  return garage;
}

}  // namespace vondra::scenes
