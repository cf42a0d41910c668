#include "scenes/level/parking_levels.h"

#include <cmath>
#include <string>
#include <vector>

#include "level/game_play.h"
#include "level/level_complete.h"
#include "platform/physics/box_collider.h"
#include "platform/vehicle/auto_driver.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/traffic_car.h"
#include "scenes/level/level_city.h"
#include "scenes/level/parking_guide.h"
#include "scenes/primitive_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----
// Metres on the parking course (see parkingCourse()), the car starting towards +z; headings
// in degrees about the up axis, 0 along +z, 90 along +x.

struct Spot {
  float x;
  float z;
  float heading;
};
struct Patch {  // a hazard on the ground: oil, wet cement
  float x;
  float z;
  float width;
  float length;
};
struct Patrol {  // a car driving a loop round the course
  std::vector<Spot> loop;
  float speed;
};

struct ParkingLevel {
  Spot start;
  Spot bay;                 // the goal bay's centre and heading
  float bayWidth;           // metres across
  std::vector<Spot> route;  // where the autopilot drives before the bay, in order
  std::vector<Patch> hazards;
  std::vector<Spot> parked;  // cars standing in the way ("Enmey")
  std::vector<Patrol> traffic;
  int seconds;
  const char* objective;
  const char* help;
};

constexpr float kBayLength = 6.0f;

const std::vector<ParkingLevel>& levels() {
  static const std::vector<ParkingLevel> table{
      {{0, -30, 0},
       {0, 12, 0},
       4.4f,
       {},
       {},
       {},
       {},
       70,
       "Drive forward and park in the green bay.",
       "Up to drive, Down to brake; stop in the bay."},
      {{-12, -30, 0},
       {10, 10, 90},
       4.2f,
       {{-12, 4, 0}, {0, 10, 90}},
       {{-4, -12, 5, 5}},
       {},
       {},
       70,
       "Turn right at the end and park in the bay.",
       "Keep off the oil: it fails the level."},
      {{0, -30, 0},
       {0, 16, 0},
       4.0f,
       {{0, 4, 0}},
       {{-5, -8, 4, 6}, {5, 0, 4, 6}},
       {{-4.2f, 16, 0}, {4.2f, 16, 0}},
       {},
       65,
       "Park between the two cars.",
       "Touching another car fails the level."},
      {{-14, -28, 0},
       {12, 14, 90},
       4.0f,
       {{-14, 6, 0}, {2, 14, 90}},
       {{-8, -6, 4, 10}},
       {{12, 9.6f, 90}, {12, 18.4f, 90}},
       {},
       60,
       "Round the corner and into the bay between the cars.",
       "Slow down before the turn."},
      {{0, -30, 0},
       {-12, 14, -90},
       3.8f,
       {{0, -4, 0}, {0, 14, -90}, {-2, 14, -90}},
       {{-8, -10, 6, 6}, {6, 4, 5, 8}},
       {{-12, 9.8f, -90}, {-12, 18.2f, -90}, {-18, -6, 0}},
       {},
       60,
       "Left at the end, past the oil, into the bay.",
       "Take it slowly in the bay."},
      {{0, -30, 0},
       {0, 20, 0},
       3.7f,
       {{0, 6, 0}},
       {{-6, -14, 4, 8}, {6, -2, 4, 8}},
       {{-4.0f, 20, 0}, {4.0f, 20, 0}},
       {{{{14, -24, 0}, {14, 26, 0}, {18, 26, 180}, {18, -24, 180}}, 5.0f}},
       55,
       "Watch the traffic on the right and park between the cars.",
       "Traffic never leaves its lane."},
      {{-14, -30, 0},
       {12, 16, 90},
       3.6f,
       {{-9, -14, 0}, {-12, 2, 0}, {-8, 16, 90}, {4, 16, 90}},
       {{-14, -12, 3, 3}, {0, 8, 8, 3}},
       {{12, 11.9f, 90}, {12, 20.1f, 90}, {-20, 16, 0}},
       {{{{-22, -28, 0}, {-22, 28, 0}, {-26, 28, 180}, {-26, -28, 180}}, 6.0f}},
       55,
       "Round the oil and into the bay on the right.",
       "The bay is narrow: line up first."},
      {{0, -30, 0},
       {-12, 18, -90},
       3.5f,
       {{0, 0, 0}, {0, 18, -90}, {-4, 18, -90}},
       {{-6, -14, 6, 4}, {6, -14, 6, 4}, {-8, 6, 6, 4}},
       {{-12, 14.0f, -90}, {-12, 22.0f, -90}, {8, 18, 0}},
       {{{{14, -26, 0}, {14, 28, 0}, {18, 28, 180}, {18, -26, 180}}, 6.0f},
        {{{-24, 28, 180}, {-24, -26, 180}, {-28, -26, 0}, {-28, 28, 0}}, 5.0f}},
       50,
       "Two lanes of traffic: find the bay on the left.",
       "Brake early, the bay is tight."},
      {{-14, -30, 0},
       {14, 20, 90},
       3.4f,
       {{-14, -4, 0}, {-6, 6, 45}, {2, 20, 90}, {6, 20, 90}},
       {{-10, -16, 4, 6}, {-2, -2, 6, 4}, {8, 10, 8, 3}},
       {{14, 16.1f, 90}, {14, 23.9f, 90}, {-20, 8, 0}, {0, 28, 90}},
       {{{{22, -28, 0}, {22, 28, 0}, {26, 28, 180}, {26, -28, 180}}, 7.0f},
        {{{-24, 28, 180}, {-24, -28, 180}, {-28, -28, 0}, {-28, 28, 0}}, 6.0f}},
       45,
       "A winding way between the oil: into the last bay.",
       "Steer gently at speed."},
      {{0, -32, 0},
       {-14, 22, -90},
       3.3f,
       {{0, -10, 0}, {-6, 0, -45}, {-4, 12, 0}, {-4, 22, -90}, {-8, 22, -90}},
       {{6, -20, 6, 4}, {-6, -16, 4, 6}, {2, 4, 4, 6}, {-12, 10, 6, 4}},
       {{-14, 18.2f, -90}, {-14, 25.8f, -90}, {8, 14, 0}, {-18, 0, 0}},
       {{{{18, -30, 0}, {18, 30, 0}, {22, 30, 180}, {22, -30, 180}}, 7.0f},
        {{{-24, 30, 180}, {-24, -30, 180}, {-28, -30, 0}, {-28, 30, 0}}, 7.0f}},
       45,
       "The hardest park: oil, traffic and the narrowest bay.",
       "Line up, then roll in slowly."},
  };
  return table;
}

// ---- Building ----

platform::Quat heading(float degrees) {
  return platform::eulerDegrees(0.0f, degrees, 0.0f);
}

GameObject& marker(platform::Scene& scene, GameObject& parent, const std::string& name,
                   const Vec3& course, const Spot& spot) {
  GameObject& object = scene.createObject(name, &parent);
  object.transform().localPosition = course + Vec3{spot.x, 0.0f, spot.z};
  object.transform().localRotation = heading(spot.heading);
  return object;
}

void buildBay(platform::Scene& scene, GameObject& level, const Vec3& course,
              const ParkingLevel& design, GameObject& completePanel) {
  GameObject& bay = marker(scene, level, "Goal", course, design.bay);
  auto paint = plainSurface("BayLine", Color{1.0f, 1.0f, 1.0f, 1.0f});
  auto fill = plainSurface("BayFill", Color{0.15f, 0.75f, 0.3f, 0.55f});
  const float w = design.bayWidth;
  shapeObject(scene, &bay, "Fill", Shape::Box, {w, 0.02f, kBayLength}, {0.0f, 0.015f, 0.0f}, fill);
  for (float side : {-0.5f, 0.5f})
    shapeObject(scene, &bay, side < 0 ? "LineL" : "LineR", Shape::Box, {0.15f, 0.03f, kBayLength},
                {side * w, 0.02f, 0.0f}, paint);
  shapeObject(scene, &bay, "LineEnd", Shape::Box, {w + 0.15f, 0.03f, 0.15f},
              {0.0f, 0.02f, kBayLength * 0.5f}, paint);
  // A post with a sign at the head of the bay, seen from the street.
  shapeObject(scene, &bay, "SignPost", Shape::Box, {0.1f, 2.2f, 0.1f},
              {0.0f, 1.1f, kBayLength * 0.5f + 0.6f},
              plainSurface("SignPost", Color{0.6f, 0.6f, 0.62f, 1.0f}));
  shapeObject(scene, &bay, "Sign", Shape::Box, {0.9f, 0.9f, 0.06f},
              {0.0f, 2.3f, kBayLength * 0.5f + 0.6f},
              plainSurface("ParkingSign", Color{0.1f, 0.35f, 0.85f, 1.0f}));
  // The goal is the middle of the bay: the car's body has to cover it.
  GameObject& zone = scene.createObject("GoalZone", &bay);
  zone.transform().localPosition = Vec3{0.0f, 1.0f, 0.0f};
  auto& trigger = zone.addComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = Vec3{1.0f, 2.0f, 1.6f};
  zone.addComponent<LevelComplete>().levelComplete = &completePanel;
}

void buildHazards(platform::Scene& scene, GameObject& level, const Vec3& course,
                  const ParkingLevel& design) {
  auto oil = plainSurface("Oil", Color{0.05f, 0.04f, 0.06f, 1.0f});
  auto rim = plainSurface("OilSheen", Color{0.25f, 0.15f, 0.35f, 1.0f});
  int index = 0;
  for (const Patch& patch : design.hazards) {
    GameObject& hazard = scene.createObject("Oil" + std::to_string(++index), &level);
    hazard.tag = "hardals";
    hazard.transform().localPosition = course + Vec3{patch.x, 0.0f, patch.z};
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

void buildEnemies(platform::Scene& scene, GameObject& level, const Vec3& course,
                  const ParkingLevel& design) {
  const auto& cars = carCatalogue();
  int index = 0;
  for (const Spot& spot : design.parked) {
    GameObject& car = buildTrafficCar(scene, &level,
                                      cars[static_cast<std::size_t>(index) % cars.size()], "Enmey");
    car.name = "ParkedCar" + std::to_string(++index);
    car.transform().localPosition = course + Vec3{spot.x, 0.0f, spot.z};
    car.transform().localRotation = heading(spot.heading);
  }
  int patrols = 0;
  for (const Patrol& patrol : design.traffic) {
    GameObject& route = scene.createObject("TrafficRoute" + std::to_string(++patrols), &level);
    auto& car = buildTrafficCar(scene, &level,
                                cars[static_cast<std::size_t>(patrols + 2) % cars.size()], "Enmey");
    car.name = "TrafficCar" + std::to_string(patrols);
    car.transform().localPosition =
        course + Vec3{patrol.loop.front().x, 0.0f, patrol.loop.front().z};
    car.transform().localRotation = heading(patrol.loop.front().heading);
    auto& driver = car.addComponent<platform::AutoDriver>();
    driver.loop = true;
    driver.targetSpeed = patrol.speed;
    driver.cornerSpeed = 3.0f;
    int point = 0;
    for (const Spot& spot : patrol.loop)
      driver.waypoints.push_back(
          &marker(scene, route, "Point" + std::to_string(point++), course, spot));
  }
}

LevelContent buildParkingLevel(LevelSceneParts& parts, int number) {
  const ParkingLevel& design = levels()[static_cast<std::size_t>(number - 1)];
  platform::Scene& scene = parts.scene;
  const Vec3 course = parkingCourse();
  GameObject& level = scene.createObject("ParkingLevel" + std::to_string(number), &parts.levels);
  GameObject& start = marker(scene, level, "Start", course, design.start);
  buildBay(scene, level, course, design, parts.completePanel);
  buildHazards(scene, level, course, design);
  buildEnemies(scene, level, course, design);
  auto& guide = level.addComponent<ParkingGuide>();
  GameObject& route = scene.createObject("Route", &level);
  int point = 0;
  for (const Spot& spot : design.route)
    guide.route.push_back(&marker(scene, route, "Point" + std::to_string(point++), course, spot));
  // The autopilot lines up in front of the bay, then rolls into its middle.
  GameObject* bay = level.findChild("Goal");
  const float facing = glm::radians(design.bay.heading);
  const Spot approach{design.bay.x - std::sin(facing) * 7.0f,
                      design.bay.z - std::cos(facing) * 7.0f, design.bay.heading};
  guide.route.push_back(&marker(scene, route, "LineUp", course, approach));
  guide.goal = bay;
  guide.completePanel = &parts.completePanel;
  guide.failedPanel = &parts.failedPanel;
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
