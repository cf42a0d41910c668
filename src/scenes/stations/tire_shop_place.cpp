// The tire shop in the TireLot: a shed on four posts over a lift, two tire changers beside it,
// loose tires and the mechanics. The car comes in from the street heading east and stops at the
// barrier "TirePoint" in front of the lift.

#include <string>

#include "platform/anim/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/glow.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_motion.h"
#include "scenes/stations/station_parts.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {
// City metres; local +z is the car's way in (east).
constexpr Spot kShop{110.0f, 56.0f, 90.0f};
constexpr float kBarrierAlong = -6.0f;  // in front of the lift
constexpr float kShedHeight = 4.2f;
constexpr float kLiftRaise = 0.12f;  // up to the car's underside
constexpr float kArmReach = 0.9f;

GameObject& looseTire(platform::Scene& scene, GameObject& shop, const std::string& name,
                      const Vec3& place, const std::shared_ptr<platform::Material>& rubber) {
  GameObject& tire =
      shapeObject(scene, &shop, name, Shape::Cylinder, {0.65f, 0.22f, 0.65f}, place, rubber);
  tire.transform().setLocalEulerAngles(Vec3{0.0f, 0.0f, 90.0f});
  tire.setActive(false);
  return tire;
}
}  // namespace

void buildTireShop(platform::Scene& scene, GameObject& root, ServiceStations& out) {
  GameObject& shop = placeAt(scene, root, "TireShop", kShop);
  auto frame = plainSurface("ShopFrame", Color{0.3f, 0.3f, 0.34f, 1.0f});
  auto roof = plainSurface("ShopRoof", Color{0.9f, 0.5f, 0.1f, 1.0f});
  auto yellow = plainSurface("ShopYellow", Color{0.95f, 0.8f, 0.1f, 1.0f});
  auto rubber = plainSurface("Rubber", Color{0.07f, 0.07f, 0.07f, 1.0f});

  // The shed the zone "WorkShopOn" shows as the car comes in.
  GameObject& shed = scene.createObject("Shed", &shop);
  for (float side : {-5.0f, 5.0f})
    for (float along : {-8.0f, 8.0f})
      solidBox(scene, shed, "Post", {0.35f, kShedHeight, 0.35f}, {side, kShedHeight * 0.5f, along},
               frame);
  shapeObject(scene, &shed, "Roof", Shape::Box, {11.0f, 0.3f, 17.0f},
              {0.0f, kShedHeight + 0.15f, 0.0f}, roof);
  out.workShop = &shed;

  GameObject& lift = shapeObject(scene, &shop, "Lift", Shape::Box, {2.4f, 0.08f, 4.6f},
                                 {0.0f, 0.04f, 0.0f}, yellow);
  // Switched on by the tire shop once the car stands on the lift, not before.
  lift.addComponent<platform::Animator>().setEnabled(false);
  // Up under the car while the shop works, down again when the change is done.
  auto& raise = lift.addComponent<AnimatorPose>();
  raise.poses = {{"", {0.0f, kLiftRaise, 0.0f}, {}}, {"TireChange", {}, {}}};
  raise.speed = 0.1f;
  out.lift = &lift;
  out.tireStand = &placeAt(scene, shop, "CarPos", {0.0f, 0.0f, 0.0f});
  int n = 0;
  for (GameObject** machine : {&out.changer, &out.changer1}) {
    const float side = n++ == 0 ? -2.4f : 2.4f;
    // Not solid: the car turns out of the shed close by them.
    GameObject& changer = shapeObject(scene, &shop, n == 1 ? "Changer" : "Changer1", Shape::Box,
                                      {0.9f, 1.1f, 0.9f}, {side, 0.55f, 1.4f}, frame);
    changer.addComponent<platform::Animator>().setEnabled(false);
    GameObject& arm = shapeObject(scene, &changer, "Arm", Shape::Box, {0.2f, 0.2f, 0.8f},
                                  {0.0f, 0.5f, -0.5f}, yellow);
    GameObject& head = shapeObject(scene, &arm, "Head", Shape::Cylinder, {0.35f, 0.12f, 0.35f},
                                   {0.0f, 0.0f, -0.45f}, frame);
    head.transform().setLocalEulerAngles(Vec3{0.0f, 0.0f, 90.0f});
    // The arm reaches to the car's wheel, spins the tyre on and draws back.
    const float towardsCar = side < 0.0f ? 1.0f : -1.0f;
    auto& motion = changer.addComponent<AnimatorPose>();
    motion.target = &arm;
    motion.poses = {
        {"Changebool1", {towardsCar * kArmReach, 0.0f, 0.0f}, {0.0f, towardsCar * 35.0f, 0.0f}},
        {"Changebool3", {}, {}}};
    motion.spinWhen = "Changebool2";
    motion.spinStop = "Changebool3";
    motion.spinner = &head;
    *machine = &changer;
  }
  out.looseTire1 = &looseTire(scene, shop, "Tire1", {-2.4f, 0.33f, -0.6f}, rubber);
  out.looseTire2 = &looseTire(scene, shop, "Tire2", {2.4f, 0.33f, -0.6f}, rubber);
  // A stack of spare tires by the back posts.
  for (int i = 0; i < 4; ++i)
    shapeObject(scene, &shop, "Spare" + std::to_string(i + 1), Shape::Cylinder,
                {0.65f, 0.22f, 0.65f}, {4.0f, 0.11f + 0.23f * static_cast<float>(i), 6.5f}, rubber);

  GameObject& busy = shapeObject(scene, &shop, "BusyLamp", Shape::Sphere, {0.4f, 0.4f, 0.4f},
                                 {0.0f, kShedHeight - 0.3f, 0.0f},
                                 plainSurface("BusyLamp", Color{1.0f, 0.2f, 0.1f, 1.0f}));
  busy.setActive(false);
  out.busyLamp = &busy;
  GameObject& mechanics = scene.createObject("Mechanics", &shop);
  for (float side : {-1.6f, 1.6f})
    shapeObject(scene, &mechanics, "Mechanic", Shape::Capsule, {0.5f, 1.7f, 0.5f},
                {side, 0.85f, -1.2f}, plainSurface("Overall", Color{0.1f, 0.25f, 0.6f, 1.0f}));
  mechanics.setActive(false);
  out.mechanics = &mechanics;

  // The barrier the car runs into: solid, so its contact is a collision.
  GameObject& barrier = placeAt(scene, shop, "TirePoint", {0.0f, kBarrierAlong, 0.0f});
  shapeObject(scene, &barrier, "Bar", Shape::Box, {2.8f, 0.9f, 0.3f}, {0.0f, 0.45f, 0.0f},
              platform::glowing(plainSurface("TirePoint", Color{0.1f, 0.9f, 0.4f, 1.0f})));
  auto& solid = barrier.addComponent<platform::BoxCollider>();
  solid.size = Vec3{2.8f, 0.9f, 0.3f};
  solid.center = Vec3{0.0f, 0.45f, 0.0f};
  barrier.setActive(false);
  out.tirePoint = &barrier;

  GameObject& doorway = placeAt(scene, root, "WorkShopOn", {99.0f, 56.0f, 90.0f});
  addTrigger(doorway, {10.0f, 3.0f, 1.0f});
}

}  // namespace vondra::scenes::stations
