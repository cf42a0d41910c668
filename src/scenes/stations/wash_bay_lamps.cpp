#include "scenes/stations/wash_bay_lamps.h"

#include <iterator>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/render/glow.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

const Color kLampColour{1.0f, 0.97f, 0.88f, 1.0f};
constexpr float kLampGlow = 2.0f;
constexpr float kLampIntensity = 1.8f;
constexpr float kLampReach = 9.0f;  // metres: the bay and a little round it
// The pools: a warm wash of light on the ground, seen through (so the road's lines show), a
// brighter heart in a fainter ring so that its edge is soft.
const Color kPoolColour{1.0f, 0.88f, 0.6f, 0.17f};
constexpr float kPoolGlow = 0.45f;
constexpr float kPoolDiameters[] = {6.0f, 3.8f};

std::shared_ptr<platform::Material> darkOnly(std::shared_ptr<platform::Material> material) {
  material->setFloat(platform::kDarkOnlyProperty, 1.0f);
  return material;
}

}  // namespace

void addWashBayLamps(platform::Scene& scene, platform::GameObject& bay, float width, float length,
                     float height) {
  platform::GameObject& lamps = scene.createObject("Lamps", &bay);
  auto panel = darkOnly(platform::glowing(plainSurface("WashLamp", kLampColour), kLampGlow));
  for (float side : {-1.0f, 1.0f}) {
    auto& strip = shapeObject(scene, &lamps, "Panel", Shape::Box, {0.5f, 0.06f, length * 0.7f},
                              {side * width * 0.3f, height - 0.04f, 0.0f}, panel);
    strip.getComponent<platform::MeshRenderer>()->castShadows = false;
  }
  platform::GameObject& bulb = scene.createObject("Light", &lamps);
  bulb.transform().localPosition = Vec3{0.0f, height - 0.3f, 0.0f};
  auto& light = bulb.addComponent<platform::Light>();
  light.type = platform::Light::Type::Point;
  light.color = kLampColour;
  light.intensity = kLampIntensity;
  light.range = kLampReach;
  light.onlyInTheDark = true;

  // A pool at the mouth and one at the way out, a little clear of the frame.
  auto pool = darkOnly(platform::glowing(plainSurface("WashLampPool", kPoolColour), kPoolGlow));
  for (float end : {-1.0f, 1.0f})
    for (std::size_t ring = 0; ring < std::size(kPoolDiameters); ++ring) {
      const float across = kPoolDiameters[ring];
      auto& lit = shapeObject(scene, &lamps, "Pool", Shape::Cylinder, {across, 0.01f, across},
                              {0.0f, 0.035f + 0.005f * static_cast<float>(ring),
                               end * (length * 0.5f + kPoolDiameters[0] * 0.3f)},
                              pool);
      lit.getComponent<platform::MeshRenderer>()->castShadows = false;
    }
}

}  // namespace vondra::scenes::stations
