/*
 * Builds a beacon out of three translucent glowing cylinders and keeps it standing on a
 * destination that is asked for anew each frame. The moving object carries the component, while
 * the cylinders hang under a child named "Light" that is switched on and off. The minimap reads
 * that child's state too, to tell whether there is a destination to mark.
 */
#include "scenes/wayfinding/destination_beacon.h"

#include "platform/render/glow.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

constexpr float kColumnHeight = 60.0f;  // well over the city's roofs
constexpr float kCoreDiameter = 1.3f;
constexpr float kGlowDiameter = 3.6f;
constexpr float kCoreAlpha = 0.55f;
constexpr float kGlowAlpha = 0.2f;
constexpr float kRingDiameter = 5.0f;

// ---- Building ----

void lightPart(platform::Scene& scene, GameObject& column, const char* name, Shape shape,
               const Vec3& size, float y, const Color& color) {
  // `y` is the part's centre above the beacon's foot: a column 60 high needs 30 to stand on it.
  // Shadows and light probes are turned off because the part is meant to look like light, not like
  // a lit solid.
  GameObject& part =
      shapeObject(scene, &column, name, shape, size, {0.0f, y, 0.0f},
                  platform::glowing(plainSurface(std::string("Beacon") + name, color), 0.8f));
  auto* renderer = part.getComponent<platform::MeshRenderer>();
  renderer->castShadows = false;
  renderer->lightProbeUsage = platform::MeshRenderer::LightProbeUsage::Off;
}

}  // namespace

const platform::TypeInfo& DestinationBeacon::staticType() {
  using B = DestinationBeacon;
  static const platform::TypeInfo type =
      platform::TypeBuilder<B>("DestinationBeacon").field("light", &B::light).build();
  return type;
}

// Runs in the late update, after the frame's ordinary updates have had their chance to move the
// destination. The returned object is used at once and not kept, so `destination` may name another
// one next frame, or null.
void DestinationBeacon::onLateUpdate() {
  GameObject* over = destination ? destination() : nullptr;
  if (light != nullptr && light->activeSelf() != (over != nullptr))
    light->setActive(over != nullptr);
  // With no destination the beacon stays at its last place with its light off.
  if (over == nullptr) return;
  Vec3 at = over->transform().position();
  transform().setPosition(at);
}

DestinationBeacon& addDestinationBeacon(platform::Scene& scene, GameObject& level,
                                        std::function<GameObject*()> destination,
                                        const Color& color) {
  GameObject& beacon = scene.createObject("DestinationBeacon", &level);
  auto& component = beacon.addComponent<DestinationBeacon>();
  // The alpha of `color` is not used: the core, glow and ring have their own.
  component.destination = std::move(destination);
  GameObject& column = scene.createObject("Light", &beacon);
  const Color core{color.r, color.g, color.b, kCoreAlpha};
  const Color glow{color.r, color.g, color.b, kGlowAlpha};
  lightPart(scene, column, "Core", Shape::Cylinder, {kCoreDiameter, kColumnHeight, kCoreDiameter},
            kColumnHeight * 0.5f, core);
  lightPart(scene, column, "Glow", Shape::Cylinder, {kGlowDiameter, kColumnHeight, kGlowDiameter},
            kColumnHeight * 0.5f, glow);
  lightPart(scene, column, "Ring", Shape::Cylinder, {kRingDiameter, 0.06f, kRingDiameter}, 0.05f,
            Color{color.r, color.g, color.b, 0.45f});
  // Without this the component could not hide the column, and the minimap would pass the beacon
  // over.
  component.light = &column;
  return component;
}

}  // namespace vondra::scenes
