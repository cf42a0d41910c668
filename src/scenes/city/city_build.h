#pragma once

// What the city's builders share while they build (not for level code: see city.h).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_look.h"
#include "scenes/city/city_textures.h"
#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes::city_build {

using Shape = platform::MeshRenderer::Shape;

// The pavement outside the ring road, up to the buildings round the city.
inline constexpr float kOuterPavement = 4.0f;

// The city being built: its root, the groups the look switches, and what the look changes.
struct CityBuild {
  CityBuild(platform::Scene& s, platform::GameObject& r) : scene(s), root(r) {}

  platform::Scene& scene;
  platform::GameObject& root;
  platform::GameObject* lampGlows = nullptr;  // shown at night
  platform::GameObject* puddles = nullptr;    // shown in rain
  std::vector<platform::Light*> streetLights;
  std::shared_ptr<platform::Material> lampGlass;  // glows at night
  std::vector<CityLook::WetSurface> wetSurfaces;
  std::vector<CityLook::Facade> facades;

  platform::GameObject& group(std::string name) {
    return scene.createObject(std::move(name), &root);
  }
};

// A surface of one colour, or a picture tinted by `color`.
std::shared_ptr<platform::Material> surface(std::string name, const platform::Color& color);
// A surface that rain darkens by `wetness` (0 dry .. 1 black) and tints a little blue.
std::shared_ptr<platform::Material> wettable(CityBuild& city,
                                             std::shared_ptr<platform::Material> material,
                                             float wetness);

// A shape under `parent` at `position` (the parent's axes).
platform::GameObject& piece(CityBuild& city, platform::GameObject& parent, std::string name,
                            Shape shape, const platform::Vec3& size, const platform::Vec3& position,
                            std::shared_ptr<platform::Material> material, bool castShadows = true);
// A static solid box on `object`: `size` round `centre` (the object's axes).
void solid(platform::GameObject& object, const platform::Vec3& size, const platform::Vec3& centre);
// A raised slab's solid, `height` thick round the object's origin (like a box of that size), its
// edges sloping over `ramp` metres so that a car drives up onto it rather than into its kerb.
void rampedSlab(platform::GameObject& object, float sizeX, float sizeZ, float height, float ramp);
// A static solid round pillar of `sides` faces (fountains, basins).
void prism(platform::GameObject& object, float radius, float height, int sides);

// A point on the ground from block-local metres (x, z) of block `centre` turned `turns`
// quarter turns clockwise seen from above.
platform::Vec3 turned(const platform::Vec3& centre, float x, float z, int turns);

// A building standing on a block at `foot` (its base, kerb height up), `width` along x and
// `depth` along z, its shop front (if any) facing `front` (a unit axis).
struct BuildingPlan {
  float width;
  float depth;
  int floors;
  FacadeStyle style;
  platform::Color paint;
  int variant;        // which windows are lit at night, which awning colour (any whole number)
  bool solid = true;  // false where one solid stands for a whole row
};
platform::GameObject& building(CityBuild& city, platform::GameObject& parent,
                               const platform::Vec3& foot, const BuildingPlan& plan,
                               const platform::Vec3& front);

// The pieces, in the order the city is built.
void buildGround(CityBuild& city);
void buildStreets(CityBuild& city);
void buildBlocks(CityBuild& city);
void buildBuildings(CityBuild& city);
void buildBackdrop(CityBuild& city);
void buildStreetFurniture(CityBuild& city);
void buildParkedCars(CityBuild& city);
void buildPlaza(CityBuild& city);
void buildPark(CityBuild& city);
void buildLots(CityBuild& city);
void buildWeather(CityBuild& city, platform::GameObject*& rain);

// Street furniture the plaza, the park and the lots share.
void streetLamp(CityBuild& city, platform::GameObject& parent, const platform::Vec3& foot,
                float heading);
void globeLamp(CityBuild& city, platform::GameObject& parent, const platform::Vec3& foot);
void tree(CityBuild& city, platform::GameObject& parent, const platform::Vec3& foot, int variant);
void bench(CityBuild& city, platform::GameObject& parent, const platform::Vec3& foot,
           float heading);
// A railing from `a` to `b` on the ground (solid), posts every few metres.
void fence(CityBuild& city, platform::GameObject& parent, const platform::Vec3& a,
           const platform::Vec3& b);

}  // namespace vondra::scenes::city_build
