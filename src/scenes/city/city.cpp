/*
 * Assembles the city under one root by running the builders in turn over a shared CityBuild. The
 * builders leave lights, facades, puddles and wet surfaces in it, and the CityLook on the root
 * receives them at the end. The same build serves a city in place and a template under a hidden
 * holder.
 */
#include "scenes/city/city.h"

#include "scenes/city/city_build.h"
#include "scenes/city/city_textures.h"

namespace vondra::scenes {

using platform::GameObject;

namespace {

// ---- Content a designer may change ----
const platform::Color kLampGlass{0.85f, 0.85f, 0.8f, 1.0f};

}  // namespace

GameObject& buildCity(platform::Scene& scene, GameObject* parent) {
  using namespace city_build;
  GameObject& root = scene.createObject("City", parent);
  CityBuild city{scene, root};
  city.lampGlass = surface("lamp glass", kLampGlass);

  buildGround(city);
  buildStreets(city);
  buildBlocks(city);
  // Made before the builders that follow, so that they find city.lampGlows already set.
  GameObject& glows = city.group("LampGlows");
  city.lampGlows = &glows;
  buildBuildings(city);
  buildBackdrop(city);
  buildStreetFurniture(city);
  buildParkedCars(city);
  buildPlaza(city);
  buildPark(city);
  buildLots(city);
  GameObject* rain = nullptr;
  buildWeather(city, rain);
  glows.setActive(false);  // by day

  // Filled in only after the builders have run, because lists such as wetSurfaces grow while they
  // work.
  auto& look = root.addComponent<CityLook>();
  look.streetLights = city.streetLights;
  look.facades = city.facades;
  look.lampGlows = &glows;
  look.starrySky = nightSkyTexture(false);
  look.cloudyNightSky = nightSkyTexture(true);
  look.rain = rain;
  look.puddles = city.puddles;
  look.lampGlass = city.lampGlass;
  look.wetSurfaces = city.wetSurfaces;
  look.sky = surface("city sky", platform::Color(1.0f));
  return root;
}

GameObject& buildCityTemplate(platform::Scene& scene, GameObject& holder) {
  // Shown itself under a hidden holder, so that its copy is shown where it is put.
  holder.setActive(false);
  return buildCity(scene, &holder);
}

}  // namespace vondra::scenes
