#include "scenes/proving_ground_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/cars/drivable_car.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/proving_ground_guide.h"
#include "scenes/shown_car.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::MeshRenderer;
using platform::Vec3;
using Shape = MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----
// Metres; the track runs along +z, x to the right, the ground is y = 0.

struct Box {
  const char* name;
  Vec3 centre;
  Vec3 size;
};

const Vec3 kStart{-4.0f, 0.0f, -55.0f};
constexpr float kStartYaw = 0.0f;

const Vec3 kGroundSize{240.0f, 1.0f, 240.0f};
// The asphalt: the two-lane track and the parking lot to its left.
const Box kTrack{"Track", {0.0f, 0.0f, 2.5f}, {16.0f, 0.0f, 145.0f}};
const Box kLot{"ParkingLot", {-19.0f, 0.0f, 47.5f}, {22.0f, 0.0f, 25.0f}};
constexpr float kLaneDashLength = 3.0f;
constexpr float kLaneDashGap = 3.0f;

// The gate across the left lane; the car must drive through it first.
const Vec3 kGate{-4.0f, 0.0f, -15.0f};
const Vec3 kGateOpening{7.6f, 4.0f, 1.0f};  // the trigger: width, height, depth

// The parking box, painted on the lot; the car ends its run standing in it.
const Vec3 kParkingBox{-18.0f, 0.0f, 48.0f};
const Vec3 kParkingBoxSize{3.6f, 2.0f, 7.0f};

// The ramp in the right lane: it rises along +z from its foot.
const Vec3 kRampFoot{4.0f, 0.0f, 5.0f};
constexpr float kRampWidth = 5.0f;
constexpr float kRampLength = 10.0f;
constexpr float kRampHeight = 1.4f;

const std::vector<Box> kWalls{
    {"EndWall", {0.0f, 0.75f, 78.0f}, {18.0f, 1.5f, 0.6f}},
    {"CrashWall", {4.0f, 1.0f, 45.0f}, {6.0f, 2.0f, 0.6f}},
    {"LotWallWest", {-30.3f, 0.75f, 47.5f}, {0.6f, 1.5f, 25.0f}},
    {"LotWallNorth", {-19.0f, 0.75f, 60.3f}, {23.2f, 1.5f, 0.6f}},
};

// The slalom in the right lane.
const std::vector<Vec3> kCones{
    {4.0f, 0.0f, -45.0f}, {4.0f, 0.0f, -39.0f}, {4.0f, 0.0f, -33.0f},
    {4.0f, 0.0f, -27.0f}, {4.0f, 0.0f, -21.0f},
};

// Trees on the grass, to give the eye something to measure speed by.
const std::vector<Vec3> kTrees{
    {-16.0f, 0.0f, -50.0f}, {-20.0f, 0.0f, -30.0f}, {-14.0f, 0.0f, -8.0f}, {15.0f, 0.0f, -48.0f},
    {18.0f, 0.0f, -22.0f},  {14.0f, 0.0f, 8.0f},    {20.0f, 0.0f, 30.0f},  {15.0f, 0.0f, 62.0f},
    {-36.0f, 0.0f, 40.0f},  {-12.0f, 0.0f, 70.0f},  {-24.0f, 0.0f, 12.0f}, {26.0f, 0.0f, -60.0f},
};

const Color kGrass{0.33f, 0.55f, 0.22f, 1.0f};
const Color kAsphalt{0.22f, 0.23f, 0.25f, 1.0f};
const Color kPaint{0.95f, 0.95f, 0.92f, 1.0f};
const Color kCentreLine{0.98f, 0.8f, 0.15f, 1.0f};
const Color kConcrete{0.7f, 0.7f, 0.68f, 1.0f};
const Color kWarning{0.85f, 0.15f, 0.1f, 1.0f};
const Color kRampPaint{0.95f, 0.62f, 0.12f, 1.0f};
const Color kConeOrange{1.0f, 0.45f, 0.05f, 1.0f};
const Color kGateGreen{0.15f, 0.6f, 0.3f, 1.0f};
const Color kParkingBlue{0.2f, 0.35f, 0.7f, 1.0f};
const Color kSky{0.55f, 0.75f, 0.95f, 1.0f};

// Heights over the grass of the asphalt, the parking box's fill and the painted lines: apart
// enough that none flickers through another.
constexpr float kAsphaltLift = 0.01f;
constexpr float kFillLift = 0.015f;
constexpr float kPaintLift = 0.02f;
constexpr float kLineWidth = 0.15f;

// ---- Building ----

void buildStage(platform::Scene& scene) {
  GameObject& camera = scene.createObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = kStart + Vec3{0.0f, 2.4f, -6.5f};
  auto& lens = camera.addComponent<platform::Camera>();
  lens.fieldOfView = 60.0f;
  lens.background = kSky;
  auto& follow = camera.addComponent<platform::VehicleCamera>();
  follow.distance = 6.5f;
  follow.height = 2.4f;

  GameObject& sun = scene.createObject("Directional Light");
  sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.addComponent<platform::Light>().intensity = 1.1f;

  auto sky = plainSurface("ProvingGroundSky", kSky);
  sky->setFloat("_Rotation", 0.0f);
  scene.skybox = std::move(sky);
}

GameObject& solidBox(platform::Scene& scene, GameObject* parent, const Box& box,
                     std::shared_ptr<platform::Material> surface) {
  GameObject& object =
      shapeObject(scene, parent, box.name, Shape::Box, box.size, box.centre, std::move(surface));
  object.addComponent<platform::BoxCollider>().size = box.size;
  return object;
}

// A painted line on the ground around `centre`, `width` across (x) and `length` along (z).
void paintLine(platform::Scene& scene, GameObject& parent, const char* name, const Vec3& centre,
               float width, float length, const std::shared_ptr<platform::Material>& paint) {
  GameObject& line = shapeObject(scene, &parent, name, Shape::Plane, {width, 1.0f, length},
                                 {centre.x, kPaintLift, centre.z}, paint);
  line.getComponent<MeshRenderer>()->castShadows = false;
}

void buildGround(platform::Scene& scene) {
  GameObject& ground = shapeObject(scene, nullptr, "Ground", Shape::Plane, kGroundSize, Vec3{0.0f},
                                   plainSurface("grass", kGrass));
  auto& floor = ground.addComponent<platform::BoxCollider>();
  floor.size = kGroundSize;
  floor.center = {0.0f, -kGroundSize.y * 0.5f, 0.0f};

  auto asphalt = plainSurface("asphalt", kAsphalt);
  for (const Box& area : {kTrack, kLot})
    shapeObject(scene, &ground, area.name, Shape::Plane, {area.size.x, 1.0f, area.size.z},
                area.centre + Vec3{0.0f, kAsphaltLift, 0.0f}, asphalt);

  GameObject& lines = scene.createObject("LaneLines", &ground);
  auto white = plainSurface("road paint", kPaint);
  auto yellow = plainSurface("centre line", kCentreLine);
  const float trackStart = kTrack.centre.z - kTrack.size.z * 0.5f;
  const float trackEnd = kTrack.centre.z + kTrack.size.z * 0.5f;
  const float edge = kTrack.size.x * 0.5f - 0.4f;
  for (float side : {-1.0f, 1.0f})
    paintLine(scene, lines, side < 0 ? "EdgeLeft" : "EdgeRight",
              {kTrack.centre.x + side * edge, 0.0f, kTrack.centre.z}, kLineWidth, kTrack.size.z,
              white);
  for (float z = trackStart + kLaneDashGap; z + kLaneDashLength < trackEnd;
       z += kLaneDashLength + kLaneDashGap)
    paintLine(scene, lines, "CentreDash", {kTrack.centre.x, 0.0f, z + kLaneDashLength * 0.5f},
              kLineWidth, kLaneDashLength, yellow);
  // The start line across the car's lane, just ahead of its nose.
  paintLine(scene, lines, "StartLine", kStart + Vec3{0.0f, 0.0f, 2.8f}, kTrack.size.x * 0.5f - 0.6f,
            0.5f, white);
}

// A wedge rising along +z from its foot at the object's origin: the collider is the exact
// wedge; the look is a box tilted to the slope and sunk into the ground, whose visible part is
// that wedge.
void buildRamp(platform::Scene& scene) {
  GameObject& ramp = scene.createObject("Ramp");
  ramp.transform().localPosition = kRampFoot;
  const float w = kRampWidth * 0.5f;
  auto& wedge = ramp.addComponent<platform::MeshCollider>();
  wedge.vertices = {{-w, 0.0f, 0.0f},
                    {w, 0.0f, 0.0f},
                    {-w, 0.0f, kRampLength},
                    {w, 0.0f, kRampLength},
                    {-w, kRampHeight, kRampLength},
                    {w, kRampHeight, kRampLength}};
  wedge.triangles = {0, 4, 5, 0, 5, 1,   // slope
                     3, 5, 4, 3, 4, 2,   // back
                     0, 2, 4, 1, 5, 3,   // sides
                     0, 1, 3, 0, 3, 2};  // floor

  const float slopeLength = std::hypot(kRampLength, kRampHeight);
  const float slope = std::atan2(kRampHeight, kRampLength);
  const float thickness = 2.0f * kRampHeight;
  // Turning about x by -slope lifts the box's +z end.
  const platform::Quat tilt = glm::angleAxis(-slope, Vec3{1.0f, 0.0f, 0.0f});
  const Vec3 slopeMiddle{0.0f, kRampHeight * 0.5f, kRampLength * 0.5f};
  const Vec3 up = tilt * Vec3{0.0f, 1.0f, 0.0f};
  GameObject& look =
      shapeObject(scene, &ramp, "RampSurface", Shape::Box, {kRampWidth, thickness, slopeLength},
                  slopeMiddle - up * (thickness * 0.5f), plainSurface("ramp", kRampPaint));
  look.transform().localRotation = tilt;
  // Dark stripes along the edges show where the ramp ends.
  auto stripe = plainSurface("ramp stripe", Color{0.1f, 0.1f, 0.1f, 1.0f});
  for (float side : {-1.0f, 1.0f}) {
    GameObject& edge = shapeObject(
        scene, &ramp, side < 0 ? "EdgeLeft" : "EdgeRight", Shape::Box, {0.3f, 0.02f, slopeLength},
        slopeMiddle + Vec3{side * (w - 0.3f), 0.0f, 0.0f} + up * 0.01f, stripe);
    edge.transform().localRotation = tilt;
  }
}

void buildWalls(platform::Scene& scene) {
  GameObject& walls = scene.createObject("Walls");
  auto concrete = plainSurface("concrete", kConcrete);
  auto warning = plainSurface("warning paint", kWarning);
  for (const Box& wall : kWalls) {
    GameObject& object = solidBox(scene, &walls, wall, concrete);
    shapeObject(scene, &object, "Band", Shape::Box,
                {wall.size.x + 0.02f, 0.25f, wall.size.z + 0.02f},
                {0.0f, wall.size.y * 0.5f - 0.2f, 0.0f}, warning);
  }
}

void buildCones(platform::Scene& scene) {
  GameObject& cones = scene.createObject("Cones");
  auto orange = plainSurface("cone", kConeOrange);
  auto white = plainSurface("cone band", kPaint);
  auto base = plainSurface("cone base", Color{0.1f, 0.1f, 0.1f, 1.0f});
  for (const Vec3& place : kCones) {
    GameObject& cone = scene.createObject("Cone", &cones);
    cone.transform().localPosition = place;
    auto& collider = cone.addComponent<platform::BoxCollider>();
    collider.size = {0.4f, 0.7f, 0.4f};
    collider.center = {0.0f, 0.35f, 0.0f};
    shapeObject(scene, &cone, "Base", Shape::Box, {0.5f, 0.04f, 0.5f}, {0.0f, 0.02f, 0.0f}, base);
    shapeObject(scene, &cone, "Body", Shape::Cylinder, {0.3f, 0.68f, 0.3f}, {0.0f, 0.38f, 0.0f},
                orange);
    shapeObject(scene, &cone, "Band", Shape::Cylinder, {0.32f, 0.1f, 0.32f}, {0.0f, 0.45f, 0.0f},
                white);
  }
}

void buildTrees(platform::Scene& scene) {
  GameObject& trees = scene.createObject("Trees");
  auto bark = plainSurface("bark", Color{0.4f, 0.27f, 0.15f, 1.0f});
  auto leaves = plainSurface("leaves", Color{0.18f, 0.42f, 0.16f, 1.0f});
  for (const Vec3& place : kTrees) {
    GameObject& tree = scene.createObject("Tree", &trees);
    tree.transform().localPosition = place;
    shapeObject(scene, &tree, "Trunk", Shape::Cylinder, {0.4f, 2.4f, 0.4f}, {0.0f, 1.2f, 0.0f},
                bark);
    shapeObject(scene, &tree, "Crown", Shape::Sphere, {3.0f, 3.4f, 3.0f}, {0.0f, 3.6f, 0.0f},
                leaves);
  }
}

// The gate: a trigger across the lane under a visible arch. The guide sits on it to hear the
// car drive through.
GameObject& buildGate(platform::Scene& scene) {
  GameObject& gate = scene.createObject("Gate");
  gate.transform().localPosition = kGate;
  auto& opening = gate.addComponent<platform::BoxCollider>();
  opening.isTrigger = true;
  opening.size = kGateOpening;
  opening.center = {0.0f, kGateOpening.y * 0.5f, 0.0f};

  auto white = plainSurface("gate post", kPaint);
  const float postX = kGateOpening.x * 0.5f + 0.3f;
  const float postHeight = kGateOpening.y + 0.6f;
  for (float side : {-1.0f, 1.0f})
    shapeObject(scene, &gate, side < 0 ? "PostL" : "PostR", Shape::Box, {0.5f, postHeight, 0.5f},
                {side * postX, postHeight * 0.5f, 0.0f}, white);
  shapeObject(scene, &gate, "Beam", Shape::Box, {2.0f * postX + 0.5f, 0.8f, 0.6f},
              {0.0f, postHeight - 0.1f, 0.0f}, plainSurface("gate beam", kGateGreen));
  return gate;
}

GameObject& buildParkingBox(platform::Scene& scene) {
  GameObject& box = scene.createObject("ParkingBox");
  box.transform().localPosition = kParkingBox;
  auto& area = box.addComponent<platform::BoxCollider>();
  area.isTrigger = true;
  area.size = kParkingBoxSize;
  area.center = {0.0f, kParkingBoxSize.y * 0.5f, 0.0f};

  shapeObject(scene, &box, "Fill", Shape::Plane, {kParkingBoxSize.x, 1.0f, kParkingBoxSize.z},
              {0.0f, kFillLift, 0.0f}, plainSurface("parking fill", kParkingBlue))
      .getComponent<MeshRenderer>()
      ->castShadows = false;
  auto paint = plainSurface("parking paint", kPaint);
  const float halfX = kParkingBoxSize.x * 0.5f;
  const float halfZ = kParkingBoxSize.z * 0.5f;
  paintLine(scene, box, "LineLeft", {-halfX, 0.0f, 0.0f}, kLineWidth, kParkingBoxSize.z, paint);
  paintLine(scene, box, "LineRight", {halfX, 0.0f, 0.0f}, kLineWidth, kParkingBoxSize.z, paint);
  paintLine(scene, box, "LineBack", {0.0f, 0.0f, halfZ}, kParkingBoxSize.x + kLineWidth, kLineWidth,
            paint);
  paintLine(scene, box, "LineFront", {0.0f, 0.0f, -halfZ}, kParkingBoxSize.x + kLineWidth,
            kLineWidth, paint);
  return box;
}

}  // namespace

void buildProvingGroundScene(platform::Scene& scene) {
  buildStage(scene);
  buildGround(scene);
  buildRamp(scene);
  buildWalls(scene);
  buildCones(scene);
  buildTrees(scene);
  GameObject& gate = buildGate(scene);
  GameObject& parkingBox = buildParkingBox(scene);

  GameObject& start = scene.createObject("Start");
  start.transform().localPosition = kStart;
  start.transform().setLocalEulerAngles({0.0f, kStartYaw, 0.0f});
  // Every car stands at the start, the stored one shown: any car can be tried here.
  auto& shown = start.addComponent<ShownCar>();
  const auto& cars = carCatalogue();
  for (const ShowroomCar& look : cars) {
    GameObject& car = buildDrivableCar(scene, nullptr, look);
    car.transform().localPosition = start.transform().localPosition;
    car.transform().localRotation = start.transform().localRotation;
    shown.cars.push_back(&car);
  }
  auto& guide = gate.addComponent<ProvingGroundGuide>();
  guide.parkingBox = &parkingBox;
}

}  // namespace vondra::scenes
