#include "scenes/level/wash_levels.h"

#include <memory>
#include <string>

#include "level/game_play.h"
#include "scenes/level/wash_destination.h"
#include "scenes/level/wash_guide.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_parts.h"

namespace vondra::scenes {

using platform::GameObject;
using stations::Spot;

namespace {

// ---- Content a designer may change ----
// City metres (see scenes/city/city_layout.h); headings 0 north, 90 east, 180 south, 270 west.
// Traffic keeps to the right: a north-south street's northbound lane is 1.75 m east of its
// centre line, an east-west street's eastbound lane 1.75 m south of it. The stations stand in
// the lots (scenes/stations/): the mud pit and the wash bay in the WashLot off NS1 (x = -90),
// the fuel pump in the FuelLot off EW1 (z = -90), the tire shop in the TireLot off NS4
// (x = 90) and the parking bay in the ParkingLot off EW4 (z = 90).

struct WashLevel {
  Spot start;
  int seconds;  // the time limit: the tasks (wash 26 s, fuel 19 s, tires 29 s) and the driving
  const char* objective;
  const char* help;
};

const char* const kHelp = "Follow the arrow and the glowing markers; each station shows the next.";

// Starts in the northbound lane of NS1, south of the WashLot, further away level by level.
const std::vector<WashLevel>& levels() {
  static const std::vector<WashLevel> table{
      {{-88.25f, -36, 0}, 200, "Get muddy, get washed, then park in the green bay.", kHelp},
      {{-88.25f, -40, 0}, 240, "Mud, wash, fill up at the fuel pump, then park.", kHelp},
      {{-88.25f, -44, 0}, 260, "Mud, wash, new tires at the tire shop, then park.", kHelp},
      {{-88.25f, -48, 0}, 280, "Mud, wash, new tires, then park.", kHelp},
      {{-88.25f, -52, 0}, 260, "Mud, wash, fuel, then park.", kHelp},
      {{-88.25f, -56, 0}, 280, "Mud, wash, tires, then park.", kHelp},
      {{-88.25f, -60, 0}, 300, "Mud, wash, tires, then park.", kHelp},
      {{-88.25f, -64, 0}, 320, "Mud, wash, tires, then park.", kHelp},
      {{-88.25f, -68, 0}, 340, "Mud, wash, fuel, tires, then park.", kHelp},
      {{-88.25f, -72, 0}, 320, "Mud, wash, tires, then park.", kHelp},
      {{-88.25f, -76, 0}, 360, "Mud, wash, fuel, tires, then park.", kHelp},
      {{-88.25f, -80, 0}, 380, "The full service: mud, wash, fuel, tires, then park.", kHelp},
  };
  return table;
}

// The street points between the stations (the car's way from one stop to the next).
const std::vector<Spot> kToTheWashLot{{-88.25f, -18, 0}, {-95, -12, 270}};
const std::vector<Spot> kWashToPark{{-88.25f, 16, 0},  {-88.25f, 82, 0},  {-80, 88.25f, 90},
                                    {-66, 88.25f, 90}, {-61.34f, 100, 0}, {-61.34f, 110, 0}};
const std::vector<Spot> kWashToFuel{{-91.75f, 2, 180}, {-91.75f, -82, 180}, {-84, -91.75f, 90},
                                    {64, -91.75f, 90}, {72, -82, 0},        {68, -72, 270}};
const std::vector<Spot> kFuelToPark{{48, -74, 270},      {46, -82, 180},     {40, -88.25f, 270},
                                    {-22, -88.25f, 270}, {-28.25f, -80, 0},  {-28.25f, 84, 0},
                                    {-36, 91.75f, 270},  {-54, 91.75f, 270}, {-61.34f, 100, 0},
                                    {-61.34f, 110, 0}};
const std::vector<Spot> kWashToTires{{-88.25f, 16, 0}, {-82, 28.25f, 90}, {84, 28.25f, 90},
                                     {91.75f, 36, 0},  {91.75f, 50, 0},   {99, 56, 90}};
const std::vector<Spot> kFuelToTires{{48, -74, 270},    {46, -82, 180},   {52, -91.75f, 90},
                                     {84, -91.75f, 90}, {91.75f, -84, 0}, {91.75f, 50, 0},
                                     {99, 56, 90}};
const std::vector<Spot> kTiresToPark{{116, 63, 0},       {108, 69, 270},    {98, 67, 270},
                                     {91.75f, 76, 0},    {91.75f, 84, 0},   {84, 91.75f, 270},
                                     {-54, 91.75f, 270}, {-61.34f, 100, 0}, {-61.34f, 110, 0}};

// ---- Building ----

GameObject& wayPoints(platform::Scene& scene, GameObject& parent, const std::string& name,
                      const std::vector<Spot>& spots, std::vector<GameObject*>& out) {
  GameObject& holder = scene.createObject(name, &parent);
  int n = 0;
  for (const Spot& spot : spots)
    out.push_back(&stations::placeAt(scene, holder, "Point" + std::to_string(++n), spot));
  return holder;
}

// The chain the autopilot drives and the arrow shows: the mud pit's two zones, the wash bay's
// marker, then the level's stations, then the parking bay.
WashGuide& addGuide(LevelSceneParts& parts, GameObject& level, const ServiceStations& at,
                    int number) {
  platform::Scene& scene = parts.scene;
  auto& guide = level.addComponent<WashGuide>();
  guide.controls = &parts.drivingControls;
  guide.completePanel = &parts.completePanel;
  guide.failedPanel = &parts.failedPanel;
  GameObject& route = scene.createObject("Route", &level);
  using Stop = WashGuide::Stop;

  Stop mud{{}, at.mudOn, nullptr};
  wayPoints(scene, route, "ToTheMud", kToTheWashLot, mud.way);
  guide.stops.push_back(mud);
  guide.stops.push_back(Stop{{}, at.mudOff, nullptr});
  guide.stops.push_back(Stop{{}, at.soapPoint, at.soapPoint});

  enum class From { Wash, Fuel, Tires } from = From::Wash;
  for (WashTask task : washRoute(number)) {
    Stop stop;
    if (task == WashTask::Fuel) {
      wayPoints(scene, route, "ToTheFuel", kWashToFuel, stop.way);
      stop.target = stop.passedWhenHidden = at.gasPoint;
      from = From::Fuel;
    } else {
      wayPoints(scene, route, "ToTheTires", from == From::Fuel ? kFuelToTires : kWashToTires,
                stop.way);
      stop.target = stop.passedWhenHidden = at.tirePoint;
      from = From::Tires;
    }
    guide.stops.push_back(stop);
  }
  Stop park{{}, at.parkingSpot, nullptr};
  const std::vector<Spot>& toPark = from == From::Wash   ? kWashToPark
                                    : from == From::Fuel ? kFuelToPark
                                                         : kTiresToPark;
  wayPoints(scene, route, "ToThePark", toPark, park.way);
  guide.stops.push_back(park);
  return guide;
}

LevelContent buildWashLevel(LevelSceneParts& parts, const ServiceStations& at, int number) {
  const WashLevel& design = levels()[static_cast<std::size_t>(number - 1)];
  GameObject& level = parts.scene.createObject("WashLevel" + std::to_string(number), &parts.levels);
  GameObject& start = stations::placeAt(parts.scene, level, "Start", design.start);
  WashGuide& guide = addGuide(parts, level, at, number);
  auto& destination = level.addComponent<WashDestination>();
  destination.guide = &guide;
  destination.target = &parts.scene.createObject("Destination", &level);
  destination.target->tag = "Target";
  return {&level, &start, design.objective, design.help};
}

}  // namespace

std::vector<WashTask> washRoute(int level) {
  switch (level) {
    case 0:
    case 1:
      return {};
    case 2:
    case 5:
      return {WashTask::Fuel};
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 10:
      return {WashTask::Tires};
    default:
      return {WashTask::Fuel, WashTask::Tires};
  }
}

LevelSceneDesign washDesign() {
  LevelSceneDesign design;
  design.mode = "Wash";
  design.levelCount = static_cast<int>(levels().size());
  design.offersSkip = true;
  // Entry 0 serves a store with no level in it: the first level's limit.
  design.timeLimits.push_back(levels().front().seconds);
  for (const WashLevel& level : levels()) design.timeLimits.push_back(level.seconds);
  // Built once for every level, then handed to each level's guide.
  auto stations = std::make_shared<ServiceStations>();
  design.buildShared = [stations](LevelSceneParts& parts) {
    GameObject* ui = parts.completePanel.parent();
    *stations = buildServiceStations(parts.scene, ui != nullptr ? *ui : parts.completePanel,
                                     parts.drivingControls);
    for (GameObject* car : parts.director.Cars)
      if (car != nullptr) fitServiceKit(*car, *stations, parts.drivingControls);
  };
  design.buildLevel = [stations](LevelSceneParts& parts, int number) {
    return buildWashLevel(parts, *stations, number);
  };
  return design;
}

}  // namespace vondra::scenes
