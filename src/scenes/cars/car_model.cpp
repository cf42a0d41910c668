#include "scenes/cars/car_model.h"

#include <memory>

#include "garage/car_paint.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/cars/car_meshes.h"
#include "scenes/cars/car_paints.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshRenderer;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

const Color kGlass{0.1f, 0.13f, 0.17f, 1.0f};
const Color kTrim{0.07f, 0.07f, 0.08f, 1.0f};
const Color kChrome{0.72f, 0.74f, 0.77f, 1.0f};
const Color kTyre{0.06f, 0.06f, 0.06f, 1.0f};
const Color kRim{0.78f, 0.78f, 0.8f, 1.0f};
const Color kDarkRim{0.22f, 0.22f, 0.24f, 1.0f};  // the racer's
const Color kHeadLamp{1.0f, 0.96f, 0.75f, 1.0f};
const Color kTailLamp{0.85f, 0.05f, 0.05f, 1.0f};

// ---- end of content ----

std::shared_ptr<Material> material(std::string name, const Color& color) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = color;
  return m;
}

// A part drawing `mesh` where it was built in `parent`'s frame, less `origin` (the frame's own
// place in the car).
// Only the body and the tyres cast shadows: the other parts lie inside their shadow or are too
// small to show in the map, and each caster costs the shadow pass its triangles.
GameObject& part(platform::Scene& scene, GameObject& parent, std::string name,
                 const FittedMesh& mesh, std::shared_ptr<Material> surface,
                 const Vec3& origin = Vec3{0.0f}, bool castsShadow = false) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().localPosition = mesh.centre - origin;
  auto& renderer = object.addComponent<MeshRenderer>();
  renderer.mesh = mesh.mesh;
  renderer.size = mesh.size;
  renderer.material = std::move(surface);
  renderer.castShadows = castsShadow;
  return object;
}

}  // namespace

// A tyre's centre lies 0.35 of its width inside the body's side, so 0.15 of the width stands out
// past it: 0.084 m in and 0.036 m out at the default 0.24 m. A centre one radius up puts the tread
// on y = 0.
Vec3 wheelCentre(const CarLook& look, int index) {
  // The tyres stand a little in from the body's sides.
  const float track = look.body.x * 0.5f - look.wheelWidth * 0.35f;
  const float axle = look.wheelBase * 0.5f;
  // Must agree with the order of kWheelSides: index 2 is even and not below 2, so left and rear,
  // "RL".
  const bool left = index % 2 == 0;
  const bool front = index < 2;
  return {left ? -track : track, look.wheelRadius, front ? axle : -axle};
}

GameObject& buildCarModel(platform::Scene& scene, GameObject* parent, std::string name,
                          const CarLook& look, int paintedAs) {
  const CarMeshes& meshes = carMeshes(look);
  const BodyProfile& profile = bodyProfile(look.shape);
  GameObject& car = scene.createObject(name, parent);
  auto paint = material(name + " body paint", look.paint);
  auto mirrorPaint = material(name + " mirror paint", defaultMirrorPaint());
  auto glass = material("glass", kGlass);
  auto trim = material("trim", kTrim);
  auto headLamps = material(name + " head lamps", kHeadLamp);
  auto tailLamps = material(name + " tail lamps", kTailLamp);

  part(scene, car, "Body", meshes.body, paint, Vec3{0.0f}, true);
  part(scene, car, "Glass", meshes.glass, glass);
  part(scene, car, "Trim", meshes.trim, trim);
  part(scene, car, "Bumpers", meshes.bumpers,
       profile.paintedBumpers  ? paint
       : profile.chromeBumpers ? material("chrome", kChrome)
                               : trim);

  auto tyre = material("tyre", kTyre);
  auto rim = material("rim", look.shape == CarShape::Racer ? kDarkRim : kRim);
  for (int i = 0; i < kWheelCount; ++i) {
    // Turned by the car controller about its own centre: the axle runs along its x.
    GameObject& wheel = scene.createObject(std::string("Wheel") + kWheelSides[i], &car);
    wheel.transform().localPosition = wheelCentre(look, i);
    part(scene, wheel, "Tyre", meshes.tyre, tyre, Vec3{0.0f}, true);
    part(scene, wheel, "Rim", meshes.rim, rim);
  }

  for (std::size_t side = 0; side < 2; ++side) {
    part(scene, car, kHeadLamps[side], meshes.headLamps[side], headLamps).tag = kHeadLampTag;
    part(scene, car, kTailLamps[side], meshes.tailLamps[side], tailLamps).tag = kTailLampTag;
    GameObject& mirror =
        part(scene, car, side == 0 ? "MirrorL" : "MirrorR", meshes.mirrors[side], mirrorPaint);
    part(scene, mirror, "Glass", meshes.mirrorGlass[side], glass, meshes.mirrors[side].centre);
  }

  if (paintedAs != kOwnPaint) {
    auto& wears = car.addComponent<CarPaint>();
    wears.carIndex = paintedAs;
    wears.body = paint;
    wears.mirror = mirrorPaint;
    wears.car_clrs = bodyPaints();
    wears.mirror_clrs = mirrorPaints();
    wears.def_color = look.paint;
    wears.def_mirror = defaultMirrorPaint();
  }
  return car;
}

CarLamps carLamps(GameObject& model) {
  GameObject* root = &model;
  if (root->findChild(kHeadLamps[0]) == nullptr)
    if (GameObject* inner = root->findChild("Model")) root = inner;
  CarLamps lamps;
  for (std::size_t side = 0; side < 2; ++side) {
    if (GameObject* head = root->findChild(kHeadLamps[side]))
      lamps.head[side] = head->getComponent<MeshRenderer>();
    if (GameObject* tail = root->findChild(kTailLamps[side]))
      lamps.tail[side] = tail->getComponent<MeshRenderer>();
  }
  return lamps;
}

}  // namespace vondra::scenes
