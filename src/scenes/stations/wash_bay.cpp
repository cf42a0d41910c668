// The automatic wash bay on the north side of the WashLot: a frame with a roof, the water and
// soap gantries, two side brushes and a top brush, and the camera that watches the wash. The
// car is put on its stand heading east and leaves it by the street.

#include <string>
#include <utility>

#include "garage/frame_spinners.h"
#include "platform/anim/animation.h"
#include "platform/render/camera.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_effects.h"
#include "scenes/stations/station_motion.h"
#include "scenes/stations/station_parts.h"
#include "scenes/stations/wash_bay_lamps.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {
// City metres. The bay runs along x; local +z is the car's way through it (east).
constexpr Spot kBay{-107.0f, 8.0f, 90.0f};
constexpr float kLength = 10.0f;
constexpr float kWidth = 6.0f;
constexpr float kHeight = 3.6f;
// Its entry marker, north of the mud pit, and where the car leaves (local to the bay).
constexpr Spot kEntry{-114.0f, 1.0f, 0.0f};
constexpr float kExitAlong = 7.5f;
// The brushes travel from their rests at the bay's far half down the car and back.
constexpr Vec3 kBrushSweep{0.0f, 0.0f, -5.0f};
constexpr float kBrushPeriod = 5.0f;

template <class T>
T& stopped(GameObject& object) {
  T& component = object.addComponent<T>();
  component.setEnabled(false);
  return component;
}

// A gantry across the bay at `along` with nozzles; the Animation CarWash switches.
GameObject& gantry(platform::Scene& scene, GameObject& bay, const std::string& name, float along,
                   const std::shared_ptr<platform::Material>& metal) {
  GameObject& arch = scene.createObject(name, &bay);
  arch.transform().localPosition = Vec3{0.0f, 0.0f, along};
  shapeObject(scene, &arch, "Bar", Shape::Box, {kWidth - 0.6f, 0.25f, 0.25f},
              {0.0f, kHeight - 0.5f, 0.0f}, metal);
  stopped<platform::Animation>(arch).clip = "sweep";
  // Its clip runs the nozzles up and down the car.
  auto& motion = arch.addComponent<SweepWhilePlaying>();
  motion.sweep = Vec3{0.0f, 0.0f, 1.4f};
  motion.period = 2.0f;
  return arch;
}

// Falling streams (water) or foam (soap) under a gantry; hidden until the wash shows it.
GameObject& spray(platform::Scene& scene, GameObject& bay, const std::string& name, float along,
                  bool foam) {
  GameObject& effect = scene.createObject(name, &bay);
  effect.transform().localPosition = Vec3{0.0f, 0.0f, along};
  auto look = foam ? plainSurface(name, Color{0.97f, 0.97f, 1.0f, 0.85f})
                   : plainSurface(name, Color{0.35f, 0.6f, 1.0f, 0.5f});
  for (int i = 0; i < 5; ++i) {
    const float x = -2.0f + static_cast<float>(i);
    if (foam)
      shapeObject(scene, &effect, "Foam" + std::to_string(i + 1), Shape::Sphere, {0.7f, 0.5f, 0.7f},
                  {x, 1.2f + 0.2f * static_cast<float>(i % 2), 0.0f}, look);
    else
      shapeObject(scene, &effect, "Stream" + std::to_string(i + 1), Shape::Box,
                  {0.08f, kHeight - 0.7f, 0.08f}, {x, (kHeight - 0.7f) * 0.5f, 0.0f}, look);
  }
  if (foam)
    addFoamFall(scene, effect, kWidth - 1.4f, kHeight - 0.8f);
  else
    addWaterJets(scene, effect, kWidth - 1.4f, kHeight - 0.75f);
  effect.setActive(false);
  return effect;
}

// An upright brush with bristles, so its turning shows.
GameObject& sideBrush(platform::Scene& scene, GameObject& parent, const std::string& name,
                      const Vec3& place, const std::shared_ptr<platform::Material>& bristles) {
  GameObject& brush = scene.createObject(name, &parent);
  brush.transform().localPosition = place;
  shapeObject(scene, &brush, "Core", Shape::Cylinder, {0.3f, 2.4f, 0.3f}, {0.0f, 1.3f, 0.0f},
              bristles);
  for (int i = 0; i < 3; ++i) {
    GameObject& tuft = shapeObject(scene, &brush, "Tuft" + std::to_string(i + 1), Shape::Box,
                                   {1.0f, 2.2f, 0.12f}, {0.0f, 1.3f, 0.0f}, bristles);
    tuft.transform().setLocalEulerAngles(Vec3{0.0f, 60.0f * static_cast<float>(i), 0.0f});
  }
  return brush;
}

}  // namespace

void buildWashBay(platform::Scene& scene, GameObject& root, ServiceStations& out) {
  GameObject& bay = placeAt(scene, root, "WashBay", kBay);
  out.washBay = &bay;
  auto frame = plainSurface("WashFrame", Color{0.85f, 0.85f, 0.88f, 1.0f});
  auto roof = plainSurface("WashRoof", Color{0.1f, 0.45f, 0.8f, 1.0f});
  auto metal = plainSurface("WashGantry", Color{0.55f, 0.57f, 0.6f, 1.0f});
  auto bristles = plainSurface("WashBristles", Color{0.15f, 0.55f, 0.95f, 1.0f});

  for (float side : {-1.0f, 1.0f})
    for (float end : {-1.0f, 1.0f})
      solidBox(scene, bay, "Post", {0.3f, kHeight, 0.3f},
               {side * kWidth * 0.5f, kHeight * 0.5f, end * kLength * 0.5f}, frame);
  shapeObject(scene, &bay, "Roof", Shape::Box, {kWidth + 0.6f, 0.25f, kLength + 0.6f},
              {0.0f, kHeight + 0.12f, 0.0f}, roof);
  shapeObject(scene, &bay, "Floor", Shape::Box, {kWidth - 0.4f, 0.02f, kLength},
              {0.0f, 0.015f, 0.0f}, plainSurface("WashFloor", Color{0.3f, 0.32f, 0.36f, 1.0f}));
  addWashBayLamps(scene, bay, kWidth, kLength, kHeight);

  // The sprays hang under their gantries and travel with them.
  out.water1 = &spray(scene, gantry(scene, bay, "Box001 (1)", -3.5f, metal), "Water1", 0.0f, false);
  out.water2 = &spray(scene, gantry(scene, bay, "Box001", -1.0f, metal), "Water2", 0.0f, true);
  out.water3 = &spray(scene, gantry(scene, bay, "Box002", 1.0f, metal), "Water3", 0.0f, true);

  // The brushes at the bay's far half; CarWash turns them and sets them back on their rests.
  GameObject& sides = scene.createObject("SideBrushes", &bay);
  stopped<platform::Animation>(sides).clip = "brush";
  const Vec3 clean1{-kWidth * 0.5f + 0.8f, 0.0f, 3.0f};
  const Vec3 clean2{kWidth * 0.5f - 0.8f, 0.0f, 3.0f};
  for (const auto& [name, place] : {std::pair{"Clean1", clean1}, std::pair{"Clean2", clean2}}) {
    GameObject& brush = sideBrush(scene, sides, name, place, bristles);
    stopped<rotater>(brush);
    // The clip runs each brush down the car's side and back; the wash sets it on its rest.
    auto& motion = sides.addComponent<SweepWhilePlaying>();
    motion.moved = &brush;
    motion.sweep = kBrushSweep;
    motion.period = kBrushPeriod;
    motion.returnToRest = false;
  }
  GameObject& top = scene.createObject("Clean3", &bay);
  top.transform().localPosition = Vec3{0.0f, kHeight - 0.9f, 3.0f};
  stopped<platform::Animation>(top).clip = "brush";
  auto& rolling = top.addComponent<SweepWhilePlaying>();
  rolling.sweep = kBrushSweep;
  rolling.period = kBrushPeriod;
  rolling.returnToRest = false;
  GameObject& roller = scene.createObject("Brush", &top);
  stopped<rotaterx>(roller);
  for (int i = 0; i < 4; ++i) {
    GameObject& tuft = shapeObject(scene, &roller, "Tuft" + std::to_string(i + 1), Shape::Box,
                                   {kWidth - 1.8f, 0.12f, 0.9f}, {0.0f, 0.0f, 0.0f}, bristles);
    tuft.transform().setLocalEulerAngles(Vec3{0.0f, 45.0f * static_cast<float>(i), 0.0f});
  }
  // Rest places in the order CarWash takes them: Clean2, Clean1, Clean3.
  GameObject& rests = scene.createObject("BrushRests", &bay);
  for (const Vec3& place : {clean2, clean1, top.transform().localPosition.value()}) {
    GameObject& rest =
        scene.createObject("Rest" + std::to_string(out.brushRests.size() + 1), &rests);
    rest.transform().localPosition = place;
    out.brushRests.push_back(&rest);
  }

  out.washStand = &placeAt(scene, bay, "Stand", {0.0f, -0.5f, 0.0f});
  out.washExit = &placeAt(scene, bay, "Exit", {0.0f, kLength * 0.5f + kExitAlong - 4.0f, 0.0f});

  // Watching the car from behind the bay's entry, over the gantries, off until the wash.
  GameObject& eye = scene.createObject("WashCamera", &bay);
  eye.transform().localPosition = Vec3{0.0f, 2.6f, -kLength * 0.5f - 3.5f};
  eye.transform().setLocalEulerAngles(Vec3{14.0f, 0.0f, 0.0f});
  auto& lens = eye.addComponent<platform::Camera>();
  lens.setEnabled(false);
  out.washCamera = &lens;

  GameObject& entry = placeAt(scene, root, "soappoint", kEntry);
  addTrigger(entry, {4.0f, 2.0f, 3.0f});
  addMarkerPad(scene, entry, 3.6f, 2.6f, Color{0.2f, 0.7f, 1.0f, 0.75f});
  entry.setActive(false);
  out.soapPoint = &entry;
}

}  // namespace vondra::scenes::stations
