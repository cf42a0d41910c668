/*
 * Adds the particle effects of the mud pit and the washing to objects the caller has already
 * built. The mud patch is a component on the pit itself, while mud drops, water jets and foam are
 * child emitters placed under the given object through emitterAt. These functions only set the
 * emitters' numbers and keep no reference to them, so switching an effect on or off is left to
 * whoever holds the parent object.
 */
#include "scenes/stations/station_effects.h"

#include "platform/render/particle_emitter.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;
using platform::ParticleEmitter;
using platform::Vec3;

namespace {

const Color kMud{0.33f, 0.22f, 0.11f, 1.0f};

// The place is local to the parent, so the emitter follows wherever the parent stands. Values the
// caller doesn't set keep ParticleEmitter's defaults.
ParticleEmitter& emitterAt(platform::Scene& scene, GameObject& parent, const char* name,
                           const Vec3& place) {
  GameObject& object = scene.createObject(name, &parent);
  object.transform().localPosition = place;
  return object.addComponent<ParticleEmitter>();
}

}  // namespace

// The mud pit passes the width and length of its pool, 6 by 8, so the patch has to change together
// with the pool.
void addMudUnderWheels(GameObject& pit, const Vec3& size) {
  auto& patch = pit.addComponent<platform::GroundSpray>();
  patch.size = size;
  patch.color = kMud;
  patch.perMetre = 12.0f;
}

void addMudDrops(platform::Scene& scene, GameObject& fountain, float height) {
  auto& drops = emitterAt(scene, fountain, "MudDrops", {0.0f, height, 0.0f});
  drops.rate = 36.0f;
  drops.area = Vec3{0.3f, 0.2f, 0.3f};
  drops.velocity = Vec3{0.0f, 3.5f, 0.0f};
  drops.spread = Vec3{2.2f, 1.2f, 2.2f};
  drops.life = 1.1f;
  drops.lifeSpread = 0.25f;
  drops.size = 0.14f;
  drops.endSize = 0.2f;
  drops.color = kMud;
  drops.gravity = 1.0f;
}

// Only the jets start at the given height; the splashes keep their fixed levels whatever is
// passed.
void addWaterJets(platform::Scene& scene, GameObject& effect, float width, float height) {
  // Fine, fast streams from the nozzles...
  auto& jets = emitterAt(scene, effect, "Jets", {0.0f, height, 0.0f});
  jets.rate = 260.0f;
  jets.area = Vec3{width, 0.05f, 0.3f};
  jets.velocity = Vec3{0.0f, -5.5f, 0.0f};
  jets.spread = Vec3{0.35f, 0.8f, 0.5f};
  jets.life = 0.5f;
  jets.lifeSpread = 0.1f;
  jets.size = 0.08f;
  jets.endSize = 0.2f;
  jets.color = Color{0.8f, 0.92f, 1.0f, 0.85f};
  jets.gravity = 1.0f;
  jets.softness = 0.3f;
  // ...splashing up off the car's roof and the floor as mist.
  for (const float level : {1.45f, 0.1f}) {
    auto& splash = emitterAt(scene, effect, "Splash", {0.0f, level, 0.0f});
    splash.rate = 45.0f;
    // Narrower than the jets, so the mist starts within the curtain of water: a width of 3 gives
    // 2.4.
    splash.area = Vec3{width * 0.8f, 0.05f, 0.6f};
    splash.velocity = Vec3{0.0f, 1.4f, 0.0f};
    splash.spread = Vec3{2.2f, 0.8f, 1.2f};
    splash.life = 0.45f;
    splash.lifeSpread = 0.1f;
    splash.size = 0.08f;
    splash.endSize = 0.3f;
    splash.color = Color{0.85f, 0.93f, 1.0f, 0.45f};
    splash.gravity = 0.6f;
    splash.drag = 1.5f;
    splash.softness = 0.8f;
  }
}

// Slower, longer-lived and less pulled by gravity than the water jets, so the foam drifts down
// instead of shooting.
void addFoamFall(platform::Scene& scene, GameObject& effect, float width, float height) {
  auto& foam = emitterAt(scene, effect, "Suds", {0.0f, height, 0.0f});
  foam.rate = 40.0f;
  foam.area = Vec3{width, 0.1f, 0.4f};
  foam.velocity = Vec3{0.0f, -1.3f, 0.0f};
  foam.spread = Vec3{0.3f, 0.4f, 0.35f};
  foam.life = 1.7f;
  foam.lifeSpread = 0.3f;
  foam.size = 0.14f;
  foam.endSize = 0.38f;
  foam.color = Color{0.97f, 0.97f, 1.0f, 0.9f};
  foam.gravity = 0.12f;
  foam.drag = 0.8f;
  foam.softness = 0.2f;
}

}  // namespace vondra::scenes::stations
