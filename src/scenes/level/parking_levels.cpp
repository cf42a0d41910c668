#include "scenes/level/parking_levels.h"

#include <cmath>
#include <string>
#include <vector>

#include "level/fail_reason.h"
#include "level/fail_reasons.h"
#include "level/game_play.h"
#include "level/level_complete.h"
#include "platform/physics/box_collider.h"
#include "platform/render/glow.h"
#include "platform/vehicle/auto_driver.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/traffic_car.h"
#include "scenes/level/parking_guide.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/wayfinding/destination_beacon.h"
#include "scenes/wayfinding/guide_destination.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----
// City metres (see scenes/city/city_layout.h): every level ends in a bay of the city's
// "ParkingLot" (x -81 .. -39, z 96 .. 120, bays nose-in along its north edge at z = 117.2), which
// opens onto the street EW4-1 along z = 90. Headings in degrees about the up axis: 0 faces +z
// (north), 90 +x (east), 180 south, 270 west. Traffic keeps to the right.

struct Spot {
  float x;
  float z;
  float heading;
};
struct Patch {  // a hazard on the ground: an oil spill
  float x;
  float z;
  float width;
  float length;
};
struct Patrol {  // a car lapping a block in its lanes, from the first corner on
  std::vector<Spot> loop;
  float speed;
};

// The lot's bays, by number from the west (1 .. 14).
float bayX(int bay) {
  return -77.6f + static_cast<float>(bay - 1) * 2.71f;
}
constexpr float kBayZ = 117.2f;
constexpr float kBayWidth = 2.7f;
constexpr float kBayLength = 5.5f;

// Lapping the block west of the lot's block anticlockwise, and the block east of it clockwise:
// in sight of the player's way, never across it.
const Patrol kWestLoop{
    {{-88.25f, 40, 0}, {-88.25f, 91.75f, 270}, {-151.75f, 91.75f, 180}, {-151.75f, 28.25f, 90}},
    8.0f};
const Patrol kEastLoop{
    {{28.25f, 140, 180}, {28.25f, 91.75f, 270}, {-28.25f, 91.75f, 0}, {-28.25f, 148.25f, 90}},
    7.0f};

// Ways into the lot: from the street in front of it, driving west, and from the street down
// its east side, driving south.
const Spot kFromTheEast{-40, 91.75f, 270};
const Spot kFromTheNorth{-31.75f, 142, 180};
const std::vector<Spot> kEastApproach{{-54, 91.75f, 270}, {-60, 99, 0}};
const std::vector<Spot> kNorthApproach{
    {-31.75f, 100, 180}, {-38, 91.75f, 270}, {-54, 91.75f, 270}, {-60, 99, 0}};

struct ParkingLevel {
  Spot start;
  int bay;                  // the goal bay of the lot
  std::vector<Spot> route;  // where the autopilot drives before lining up, in order
  std::vector<Patch> hazards;
  std::vector<int> parkedBays;  // cars standing in bays ("Enmey")
  std::vector<Patrol> traffic;
  int seconds;
  const char* objective;
  const char* help;
};

std::vector<Spot> then(std::vector<Spot> route, std::initializer_list<Spot> more) {
  route.insert(route.end(), more);
  return route;
}

const std::vector<ParkingLevel>& levels() {
  static const std::vector<ParkingLevel> table{
      {{-60, 100, 0},
       7,
       {},
       {},
       {},
       {},
       60,
       "Park in the green bay ahead.",
       "Up drives, Down brakes; stop with the car in the bay."},
      {kFromTheEast,
       9,
       kEastApproach,
       {{-72, 106, 5, 4}},
       {},
       {},
       60,
       "Turn right into the car park and take the green bay.",
       "Keep off the oil: it fails the level."},
      {{-60, 99, 0},
       4,
       {{-69.4f, 104, 0}},
       {{-53, 108, 4, 4}},
       {2, 6, 7},
       {},
       55,
       "Park between the two cars.",
       "Touching another car fails the level."},
      {kFromTheEast,
       11,
       then(kEastApproach, {{-50.5f, 104, 0}}),
       {{-66, 104, 4, 4}, {-42, 100, 3, 3}},
       {9, 13},
       {},
       55,
       "In from the street, past the oil, into the bay.",
       "Slow down before you turn in."},
      {kFromTheNorth,
       6,
       then(kNorthApproach, {{-64.1f, 104, 0}}),
       {{-28.25f, 120, 2.5f, 5}, {-70, 100, 4, 3}},
       {4, 8},
       {},
       60,
       "Down the street, round the corner, into the car park.",
       "Stay in your lane: oil lies on the other side."},
      {kFromTheNorth,
       12,
       then(kNorthApproach, {{-47.8f, 104, 0}}),
       {{-28.25f, 124, 2.5f, 5}, {-70, 104, 4, 4}},
       {10, 14},
       {kWestLoop},
       55,
       "Mind the traffic and take the bay between the cars.",
       "Traffic keeps to its lane; so should you."},
      {kFromTheNorth,
       3,
       then(kNorthApproach, {{-66, 101, 0}, {-72.2f, 104, 0}}),
       {{-60, 108, 4, 4}, {-75, 100, 4, 3}},
       {2, 4},
       {kWestLoop},
       50,
       "A tight bay between two cars on the far side.",
       "Line up first, then roll in."},
      {kFromTheNorth,
       13,
       then(kNorthApproach, {{-45.2f, 104, 0}}),
       {{-66, 108, 4, 4}, {-42, 100, 3, 3}, {-28.25f, 116, 2.5f, 6}},
       {12, 14},
       {kWestLoop, kEastLoop},
       50,
       "Two streets of traffic: find the bay in the corner.",
       "Brake early, the bay is tight."},
      {kFromTheNorth,
       10,
       then(kNorthApproach, {{-53.2f, 104, 0}}),
       {{-64, 106, 4, 4}, {-46, 106, 4, 4}, {-28.25f, 112, 2.5f, 6}},
       {9, 11},
       {kWestLoop, kEastLoop},
       45,
       "Between the oil spills into the middle bay.",
       "Steer gently at speed."},
      {kFromTheNorth,
       5,
       then(kNorthApproach, {{-66.8f, 104, 0}}),
       {{-56, 108, 4, 4}, {-73, 102, 3, 3}, {-28.25f, 120, 2.5f, 8}, {-48, 100, 3, 3}},
       {4, 6, 8},
       {kWestLoop, kEastLoop},
       45,
       "The hardest park: oil, traffic and a full car park.",
       "Line up, then roll in slowly."},
  };
  return table;
}

// ---- Building ----

GameObject& marker(platform::Scene& scene, GameObject& parent, const std::string& name,
                   const Spot& spot) {
  GameObject& object = scene.createObject(name, &parent);
  object.transform().localPosition = Vec3{spot.x, 0.0f, spot.z};
  object.transform().localRotation = headingRotation(spot.heading);
  return object;
}

void buildBay(platform::Scene& scene, GameObject& level, const ParkingLevel& design,
              GameObject& completePanel) {
  GameObject& bay = marker(scene, level, "Goal", {bayX(design.bay), kBayZ, 0.0f});
  // The city paints the bay's lines; the goal glows green in it, with a sign at its head.
  shapeObject(scene, &bay, "Fill", Shape::Box, {kBayWidth - 0.3f, 0.02f, kBayLength - 0.4f},
              {0.0f, 0.025f, 0.0f},
              platform::glowing(plainSurface("BayFill", Color{0.15f, 0.8f, 0.3f, 0.6f})));
  shapeObject(scene, &bay, "SignPost", Shape::Box, {0.1f, 2.2f, 0.1f},
              {0.0f, 1.1f, kBayLength * 0.5f + 0.4f},
              plainSurface("SignPost", Color{0.6f, 0.6f, 0.62f, 1.0f}));
  shapeObject(
      scene, &bay, "Sign", Shape::Box, {0.9f, 0.9f, 0.06f}, {0.0f, 2.3f, kBayLength * 0.5f + 0.4f},
      platform::glowing(plainSurface("ParkingSign", Color{0.1f, 0.35f, 0.85f, 1.0f}), 0.6f));
  // The goal is the middle of the bay: the car's body has to cover it.
  GameObject& zone = scene.createObject("GoalZone", &bay);
  zone.transform().localPosition = Vec3{0.0f, 1.0f, 0.0f};
  auto& trigger = zone.addComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = Vec3{1.0f, 2.0f, 1.6f};
  zone.addComponent<LevelComplete>().levelComplete = &completePanel;
}

void buildHazards(platform::Scene& scene, GameObject& level, const ParkingLevel& design) {
  auto oil = plainSurface("Oil", Color{0.05f, 0.04f, 0.06f, 1.0f});
  auto rim = plainSurface("OilSheen", Color{0.25f, 0.15f, 0.35f, 1.0f});
  int index = 0;
  for (const Patch& patch : design.hazards) {
    GameObject& hazard = scene.createObject("Oil" + std::to_string(++index), &level);
    hazard.tag = "hardals";
    hazard.addComponent<FailReason>().text = fail_reasons::kOil;
    hazard.transform().localPosition = Vec3{patch.x, 0.0f, patch.z};
    shapeObject(scene, &hazard, "Sheen", Shape::Box,
                {patch.width + 0.4f, 0.02f, patch.length + 0.4f}, {0.0f, 0.012f, 0.0f}, rim);
    shapeObject(scene, &hazard, "Pool", Shape::Box, {patch.width, 0.03f, patch.length},
                {0.0f, 0.02f, 0.0f}, oil);
    auto& zone = hazard.addComponent<platform::BoxCollider>();
    zone.isTrigger = true;
    zone.center = Vec3{0.0f, 0.5f, 0.0f};
    zone.size = Vec3{patch.width, 1.0f, patch.length};
  }
}

void buildEnemies(platform::Scene& scene, GameObject& level, const ParkingLevel& design) {
  const auto& cars = carCatalogue();
  int index = 0;
  for (int bay : design.parkedBays) {
    // The narrow cars stand in the bays, so the gaps beside the goal are the bays' own.
    GameObject& car = buildTrafficCar(scene, &level, cars[index % 2 == 0 ? 0 : 4], "Enmey");
    car.name = "ParkedCar" + std::to_string(++index);
    car.transform().localPosition = Vec3{bayX(bay), 0.0f, kBayZ};
  }
  int patrols = 0;
  for (const Patrol& patrol : design.traffic) {
    GameObject& route = scene.createObject("TrafficRoute" + std::to_string(++patrols), &level);
    auto& car = buildTrafficCar(scene, &level,
                                cars[static_cast<std::size_t>(patrols + 1) % cars.size()], "Enmey");
    car.name = "TrafficCar" + std::to_string(patrols);
    car.transform().localPosition = Vec3{patrol.loop.front().x, 0.0f, patrol.loop.front().z};
    car.transform().localRotation = headingRotation(patrol.loop.front().heading);
    auto& driver = car.addComponent<platform::AutoDriver>();
    driver.loop = true;
    driver.targetSpeed = patrol.speed;
    driver.cornerSpeed = 4.0f;
    driver.waypointRadius = 6.0f;
    // From the first corner on round the loop.
    for (std::size_t i = 1; i <= patrol.loop.size(); ++i)
      driver.waypoints.push_back(
          &marker(scene, route, "Corner" + std::to_string(i), patrol.loop[i % patrol.loop.size()]));
  }
}

LevelContent buildParkingLevel(LevelSceneParts& parts, int number) {
  const ParkingLevel& design = levels()[static_cast<std::size_t>(number - 1)];
  platform::Scene& scene = parts.scene;
  GameObject& level = scene.createObject("ParkingLevel" + std::to_string(number), &parts.levels);
  GameObject& start = marker(scene, level, "Start", design.start);
  buildBay(scene, level, design, parts.completePanel);
  buildHazards(scene, level, design);
  buildEnemies(scene, level, design);
  auto& guide = level.addComponent<ParkingGuide>();
  GameObject& route = scene.createObject("Route", &level);
  int point = 0;
  for (const Spot& spot : design.route)
    guide.route.push_back(&marker(scene, route, "Point" + std::to_string(point++), spot));
  // The autopilot lines up in front of the bay, then rolls into its middle.
  GameObject* bay = level.findChild("Goal");
  const Spot approach{bayX(design.bay), kBayZ - 7.0f, 0.0f};
  guide.route.push_back(&marker(scene, route, "LineUp", approach));
  guide.goal = bay;
  guide.completePanel = &parts.completePanel;
  guide.failedPanel = &parts.failedPanel;
  addGuideDestination(scene, level, guide);
  addDestinationBeacon(
      scene, level, [bay] { return bay; }, kBeaconColour);
  return {&level, &start, design.objective, design.help};
}

}  // namespace

LevelSceneDesign parkingDesign() {
  LevelSceneDesign design;
  design.mode = "Parking";
  design.levelCount = static_cast<int>(levels().size());
  // Entry 0 serves a store with no level in it: the first level's limit.
  design.timeLimits.push_back(levels().front().seconds);
  for (const ParkingLevel& level : levels()) design.timeLimits.push_back(level.seconds);
  design.buildLevel = buildParkingLevel;
  return design;
}

}  // namespace vondra::scenes
