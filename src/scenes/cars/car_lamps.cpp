/*
 * Lights a car in two independent ways: a spot Light on a child object of the car, and a glow
 * strength set on the lamp materials of a model. The beam takes its place from the car's look,
 * while the glow is applied to whichever model is passed in.
 */
#include "scenes/cars/car_lamps.h"

#include "platform/core/game_object.h"
#include "platform/render/glow.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/cars/car_model.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

// A wide beam, tipped a little down, that lights the road some 25 m ahead.
constexpr float kBeamAngle = 64.0f;  // degrees, edge to edge
constexpr float kBeamRange = 30.0f;
constexpr float kBeamPitch = 7.0f;  // degrees down
constexpr float kBeamIntensity = 3.0f;
const platform::Color kBeamColour{1.0f, 0.95f, 0.82f, 1.0f};
constexpr float kHeadlampGlow = 2.0f;
constexpr float kTaillampGlow = 1.4f;

// A lamp that is null or has no material is skipped, so a model may lack some of them.
void glow(platform::MeshRenderer* lamp, float strength) {
  if (lamp != nullptr && lamp->material != nullptr)
    lamp->material->setFloat(platform::kGlowProperty, strength);
}

}  // namespace

GameObject& addHeadlamps(platform::Scene& scene, GameObject& car, const CarLook& look) {
  GameObject& lamps = scene.createObject("Headlamps", &car);
  // At four fifths of the body's height and 0.2 ahead of its front face. For the hatch that is y =
  // 0.18 + 0.6 * 0.8 = 0.66 and z = 1.9 + 0.2 = 2.1.
  lamps.transform().localPosition =
      Vec3{0.0f, look.groundClearance + look.body.y * 0.8f, look.body.z * 0.5f + 0.2f};
  lamps.transform().setLocalEulerAngles(Vec3{kBeamPitch, 0.0f, 0.0f});
  auto& beam = lamps.addComponent<platform::Light>();
  beam.type = platform::Light::Type::Spot;
  beam.intensity = kBeamIntensity;
  beam.color = kBeamColour;
  beam.range = kBeamRange;
  beam.spotAngle = kBeamAngle;
  beam.important = true;
  beam.onlyInTheDark = true;
  return lamps;
}

void glowModelLamps(GameObject& model) {
  const CarLamps lamps = carLamps(model);
  for (platform::MeshRenderer* lamp : lamps.head) glow(lamp, kHeadlampGlow);
  for (platform::MeshRenderer* lamp : lamps.tail) glow(lamp, kTaillampGlow);
}

}  // namespace vondra::scenes
