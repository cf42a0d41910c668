/*
 * Builds a car from boxes and cylinders sized by a CarLook. buildCarModel makes a root object and
 * hangs the parts on it through part(), so moving the root moves the whole car. Heights stack up
 * from the ground clearance: body bottom, body top, then the cabin. wheelCentre places the model's
 * tyres here and the wheel colliders of the drivable car, which keeps the two lined up.
 */
#include "scenes/cars/car_model.h"

#include <memory>

#include "garage/car_paint.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/cars/car_paints.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::MeshRenderer;
using platform::Vec3;

namespace {

// Makes a new material on each call, so repainting one car leaves the others alone, while parts
// given the same pointer change together.
std::shared_ptr<Material> material(std::string name, const Color& color) {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->color = color;
  return m;
}

// `position` is relative to `car`, which may be any object: hubs pass their wheel and mirror glass
// its mirror, and so follow it.
GameObject& part(platform::Scene& scene, GameObject& car, std::string name,
                 MeshRenderer::Shape shape, const Vec3& size, const Vec3& position,
                 std::shared_ptr<Material> surface) {
  GameObject& object = scene.createObject(std::move(name), &car);
  object.transform().localPosition = position;
  auto& renderer = object.addComponent<MeshRenderer>();
  renderer.shape = shape;
  renderer.size = size;
  renderer.material = std::move(surface);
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
  using Shape = MeshRenderer::Shape;
  GameObject& car = scene.createObject(name, parent);
  auto paint = material(name + " body paint", look.paint);
  auto mirrorPaint = material(name + " mirror paint", defaultMirrorPaint());
  auto glass = material("glass", Color{0.18f, 0.25f, 0.32f, 0.85f});
  auto tyre = material("tyre", Color{0.06f, 0.06f, 0.06f, 1.0f});
  auto hub = material("hub", Color{0.78f, 0.78f, 0.8f, 1.0f});
  auto headlight = material("headlight", Color{1.0f, 0.96f, 0.75f, 1.0f});
  auto taillight = material("taillight", Color{0.85f, 0.05f, 0.05f, 1.0f});

  const float bodyBottom = look.groundClearance;
  const float bodyTop = bodyBottom + look.body.y;
  const float halfLength = look.body.z * 0.5f;
  const float halfWidth = look.body.x * 0.5f;

  // A pickup's body stops behind the cabin; its bed is two low walls and a tailgate.
  if (look.openBed) {
    // The length is split at the cabin's back face. With a 5 m body and a 1.6 m cabin shifted by
    // 0.4, cabinBack is 0.4 - 0.8 = -0.4, the nose gets 2.9 m and the bed 2.1 m. That face must
    // lie ahead of the tail, or bedLength is not positive.
    const float cabinBack = look.cabinShift - look.cabin.z * 0.5f;
    const float noseLength = halfLength - cabinBack;
    part(scene, car, "Body", Shape::Box, {look.body.x, look.body.y, noseLength},
         {0.0f, bodyBottom + look.body.y * 0.5f, cabinBack + noseLength * 0.5f}, paint);
    const float bedLength = cabinBack + halfLength;
    const float bedCentre = -halfLength + bedLength * 0.5f;
    part(scene, car, "BedFloor", Shape::Box, {look.body.x, 0.12f, bedLength},
         {0.0f, bodyBottom + 0.06f, bedCentre}, paint);
    for (float side : {-1.0f, 1.0f})
      part(scene, car, side < 0 ? "BedWallL" : "BedWallR", Shape::Box,
           {0.08f, look.body.y, bedLength},
           {side * (halfWidth - 0.04f), bodyBottom + look.body.y * 0.5f, bedCentre}, paint);
    part(scene, car, "Tailgate", Shape::Box, {look.body.x, look.body.y, 0.08f},
         {0.0f, bodyBottom + look.body.y * 0.5f, -halfLength + 0.04f}, paint);
  } else {
    part(scene, car, "Body", Shape::Box, look.body, {0.0f, bodyBottom + look.body.y * 0.5f, 0.0f},
         paint);
  }

  const Vec3 cabinCentre{0.0f, bodyTop + look.cabin.y * 0.5f, look.cabinShift};
  part(scene, car, "Cabin", Shape::Box, look.cabin, cabinCentre, paint);
  // Glass a little proud of the cabin's faces.
  const float glassHeight = look.cabin.y * 0.7f;
  const float glassY = cabinCentre.y + look.cabin.y * 0.05f;
  // A pane 0.04 m thick, centred 0.01 m outside the face, stands 0.03 m proud, so glass and cabin
  // never share a plane and flicker.
  part(scene, car, "Windshield", Shape::Box, {look.cabin.x * 0.9f, glassHeight, 0.04f},
       {0.0f, glassY, cabinCentre.z + look.cabin.z * 0.5f + 0.01f}, glass);
  part(scene, car, "RearWindow", Shape::Box, {look.cabin.x * 0.85f, glassHeight, 0.04f},
       {0.0f, glassY, cabinCentre.z - look.cabin.z * 0.5f - 0.01f}, glass);
  for (float side : {-1.0f, 1.0f})
    part(scene, car, side < 0 ? "WindowL" : "WindowR", Shape::Box,
         {0.04f, glassHeight, look.cabin.z * 0.8f},
         {side * (look.cabin.x * 0.5f + 0.01f), glassY, cabinCentre.z}, glass);

  // Wheels: cylinders turned onto their side, axles across the car.
  const platform::Quat onItsSide = platform::eulerDegrees(0.0f, 0.0f, 90.0f);
  for (int i = 0; i < kWheelCount; ++i) {
    // The drivable car finds its wheel meshes by this name. The cylinder's height runs along y, so
    // its size is diameter, width, diameter until the turn lays it across the car.
    GameObject& wheel = part(scene, car, std::string("Wheel") + kWheelSides[i], Shape::Cylinder,
                             {look.wheelRadius * 2.0f, look.wheelWidth, look.wheelRadius * 2.0f},
                             wheelCentre(look, i), tyre);
    wheel.transform().localRotation = onItsSide;
    // The hub inherits the wheel's turn and needs none of its own. Its extra 0.02 m of width shows
    // 0.01 m past the tyre on either side.
    part(scene, wheel, "Hub", Shape::Cylinder,
         {look.wheelRadius, look.wheelWidth + 0.02f, look.wheelRadius}, Vec3{0.0f}, hub);
  }

  const float lightY = bodyTop - 0.12f;
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * (halfWidth - 0.25f);
    // Tagged so that the city's night lights them.
    part(scene, car, side < 0 ? "HeadlightL" : "HeadlightR", Shape::Box, {0.3f, 0.12f, 0.04f},
         {x, lightY, halfLength + 0.01f}, headlight)
        .tag = "Headlight";
    part(scene, car, side < 0 ? "TaillightL" : "TaillightR", Shape::Box, {0.3f, 0.12f, 0.04f},
         {x, lightY, -halfLength - 0.01f}, taillight);
  }

  // Wing mirrors at the front corners of the cabin, standing out past the body's sides.
  const Vec3 mirrorSize{0.14f, 0.13f, 0.2f};
  const float mirrorX = halfWidth + mirrorSize.x * 0.5f;
  const float mirrorZ = cabinCentre.z + look.cabin.z * 0.5f - 0.2f;
  for (float side : {-1.0f, 1.0f}) {
    GameObject& mirror = part(scene, car, side < 0 ? "MirrorL" : "MirrorR", Shape::Box, mirrorSize,
                              {side * mirrorX, bodyTop + 0.1f, mirrorZ}, mirrorPaint);
    part(scene, mirror, "Glass", Shape::Box, {mirrorSize.x * 0.8f, mirrorSize.y * 0.75f, 0.02f},
         {0.0f, 0.0f, -mirrorSize.z * 0.5f - 0.01f}, glass);
  }

  if (look.spoiler) {
    const float wingY = bodyTop + 0.3f;
    part(scene, car, "Wing", Shape::Box, {look.body.x * 0.9f, 0.05f, 0.3f},
         {0.0f, wingY, -halfLength + 0.2f}, paint);
    // Posts 0.3 m tall, centred 0.15 m above the body, reach from its top to the middle of the
    // wing.
    for (float side : {-1.0f, 1.0f})
      part(scene, car, side < 0 ? "WingPostL" : "WingPostR", Shape::Box, {0.05f, 0.3f, 0.1f},
           {side * halfWidth * 0.6f, bodyTop + 0.15f, -halfLength + 0.2f}, paint);
  }

  // CarPaint gets the same material objects the panels and mirrors wear, so a colour set on them
  // shows on all those parts at once.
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

}  // namespace vondra::scenes
