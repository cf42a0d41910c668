/*
 * Keeps two flags, night and rain, and turns them into the state of the city's lights, materials
 * and sky. Each setter stores its flag and calls apply(), which rewrites the look from both flags
 * instead of undoing the last change, so the setters can come in any order and be repeated.
 * onCreate() takes the same path, so flags already set on the component show from the start.
 */
#include "scenes/city/city_look.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/city/city_textures.h"

namespace vondra::scenes {

using platform::Color;
using platform::Light;

namespace {

// ---- Content a designer may change ----

struct Look {
  Color sky;
  Color sunColor;
  float sunIntensity;
};
const Look kDay{{0.42f, 0.62f, 0.92f, 1.0f}, {1.0f, 0.96f, 0.88f, 1.0f}, 1.15f};
// At night the sky's colour tints its picture (and, as for every sky, gives the ambient light).
const Look kNight{{0.1f, 0.13f, 0.28f, 1.0f}, {0.55f, 0.65f, 1.0f, 1.0f}, 0.22f};
const Look kRainyDay{{0.5f, 0.54f, 0.6f, 1.0f}, {0.8f, 0.85f, 0.95f, 1.0f}, 0.55f};
const Look kRainyNight{{0.09f, 0.1f, 0.13f, 1.0f}, {0.5f, 0.56f, 0.72f, 1.0f}, 0.15f};

// The lamps' glass: pale by day, glowing warm at night.
const Color kGlassByDay{0.85f, 0.85f, 0.8f, 1.0f};
const Color kGlassAtNight{1.0f, 0.88f, 0.62f, 1.0f};
constexpr float kGlowAtNight = 2.5f;
constexpr const char* kEmission = "_Emission";

}  // namespace

const platform::TypeInfo& CityLook::staticType() {
  // setRain takes an argument and is not among the ops; startRain and stopRain stand in for it.
  // The function-local static is built on the first call and then shared.
  static const platform::TypeInfo info = platform::TypeBuilder<CityLook>("CityLook")
                                             .op("setDay", &CityLook::setDay)
                                             .op("setNight", &CityLook::setNight)
                                             .op("startRain", &CityLook::startRain)
                                             .op("stopRain", &CityLook::stopRain)
                                             .field("sun", &CityLook::sun)
                                             .field("streetLights", &CityLook::streetLights)
                                             .field("lampGlows", &CityLook::lampGlows)
                                             .field("rain", &CityLook::rain)
                                             .field("puddles", &CityLook::puddles)
                                             .scalar("night", &CityLook::night_)
                                             .scalar("raining", &CityLook::raining_)
                                             .build();
  return info;
}

// Leaves raining_ as it is: from a rainy night this gives a rainy day.
void CityLook::setDay() {
  night_ = false;
  apply();
}

void CityLook::setNight() {
  night_ = true;
  apply();
}

void CityLook::setRain(bool on) {
  raining_ = on;
  apply();
}

void CityLook::onCreate() {
  apply();
}

// An assigned `sun` wins even if its object is inactive. Otherwise the search runs on each call
// and its result is not stored, so a different light may be found next time; null when there is
// none.
Light* CityLook::theSun() {
  if (sun != nullptr) return sun;
  for (Light* light : engine().componentsOf<Light>()) {
    if (light->type == Light::Type::Directional && light->gameObject().activeInHierarchy())
      return light;
  }
  return nullptr;
}

void CityLook::apply() {
  for (Light* light : streetLights)
    if (light != nullptr) light->setEnabled(night_);
  // The cars on the streets drive with their headlights on at night.
  for (platform::GameObject* lamps : engine().findAllWithTag("Headlight")) {
    // The tag search is repeated on each apply(), so a car added later keeps the lamps it was
    // built with until the look is next set.
    for (Light* light : lamps->getComponents<Light>()) light->setEnabled(night_);
    if (auto* glass = lamps->getComponent<platform::MeshRenderer>(); glass && glass->material)
      glass->material->setFloat(kEmission, night_ ? kGlowAtNight : 0.0f);
  }
  if (lampGlows != nullptr) lampGlows->setActive(night_);
  for (const Facade& facade : facades) {
    if (facade.material == nullptr) continue;
    facade.material->mainTexture = night_ ? facade.night : facade.day;
    facade.material->setFloat(kEmission, night_ ? kFacadeGlow : 0.0f);
  }
  if (lampGlass != nullptr) {
    lampGlass->color = night_ ? kGlassAtNight : kGlassByDay;
    lampGlass->setFloat(kEmission, night_ ? kGlowAtNight : 0.0f);
  }
  if (rain != nullptr) rain->setActive(raining_);
  if (puddles != nullptr) puddles->setActive(raining_);
  for (const WetSurface& wet : wetSurfaces)
    if (wet.material != nullptr) wet.material->color = raining_ ? wet.wet : wet.dry;

  // Both flags pick the row: night with rain takes kRainyNight (sun intensity 0.15), night alone
  // kNight (0.22).
  const Look& look = night_ ? (raining_ ? kRainyNight : kNight) : (raining_ ? kRainyDay : kDay);
  if (sky != nullptr) {
    sky->color = look.sky;
    // By day the sky has no picture, wet or dry, which leaves look.sky as its plain colour.
    sky->mainTexture = night_ ? (raining_ ? cloudyNightSky : starrySky) : nullptr;
    // The scene's sky is the city's while the city is there to be seen.
    if (gameObject().activeInHierarchy()) scene().skybox = sky;
  }
  // With no sun found, the sky still changes and the scene's lights are left alone.
  if (Light* light = theSun()) {
    light->color = look.sunColor;
    light->intensity = look.sunIntensity;
  }
}

}  // namespace vondra::scenes
