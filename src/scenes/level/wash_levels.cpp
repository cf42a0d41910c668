#include "scenes/level/wash_levels.h"

#include <algorithm>
#include <memory>
#include <string>

#include "level/game_play.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_route.h"
#include "scenes/level/wash_destination.h"
#include "scenes/level/wash_guide.h"
#include "scenes/level/wash_traffic.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_parts.h"
#include "scenes/wayfinding/destination_beacon.h"
#include "tasks/my_level_data.h"
#include "tasks/my_level_script.h"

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
  // The junctions the drive to the WashLot passes, from the one behind the start on; each level
  // starts further out, and the way ends going north up NS1 from EW1 to EW2.
  std::vector<Junction> way;
  int bay;      // the ParkingLot bay (1 .. 14) the level ends in
  int seconds;  // the time limit: the tasks (wash 26 s, fuel 19 s, tires 29 s) and the driving
  const char* objective;
};

const char* const kHelp = "Follow the arrow and the glowing markers; each station shows the next.";

const std::vector<WashLevel>& levels() {
  static const std::vector<WashLevel> table{
      {{-88.25f, -36, 0}, {}, 7, 200, "Get muddy, get washed, then park in the green bay."},
      {{-88.25f, -66, 0},
       {{1, 1}, {1, 2}},
       6,
       240,
       "Mud, wash, fill up at the fuel pump, then park."},
      {{-45, -88.25f, 270},
       {{2, 1}, {1, 1}, {1, 2}},
       8,
       260,
       "Mud, wash, new tires at the tire shop, then park."},
      {{-31.75f, -42, 180},
       {{2, 2}, {2, 1}, {1, 1}, {1, 2}},
       4,
       280,
       "Mud, wash, new tires, then park."},
      {{15, -88.25f, 270},
       {{3, 1}, {2, 1}, {1, 1}, {1, 2}},
       10,
       270,
       "Mud, wash, fuel, then park."},
      {{-31.75f, 14, 180},
       {{2, 3}, {2, 2}, {2, 1}, {1, 1}, {1, 2}},
       3,
       300,
       "Mud, wash, tires, then park."},
      {{28.25f, -42, 180},
       {{3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       11,
       310,
       "Mud, wash, tires, then park."},
      {{75, -88.25f, 270},
       {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       5,
       320,
       "Mud, wash, tires, then park."},
      {{28.25f, 14, 180},
       {{3, 3}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       12,
       360,
       "Mud, wash, fuel, tires, then park."},
      {{75, -28.25f, 270},
       {{4, 2}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       9,
       340,
       "Mud, wash, tires, then park."},
      {{88.25f, 14, 180},
       {{4, 3}, {4, 2}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       4,
       390,
       "Mud, wash, fuel, tires, then park."},
      {{88.25f, 74, 180},
       {{4, 4}, {4, 3}, {4, 2}, {3, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}},
       12,
       410,
       "The full service: mud, wash, fuel, tires, then park."},
  };
  return table;
}

// Cars on the ring road: none in the first level, then one more every other level.
int ringTraffic(int level) {
  return level <= 1 ? 0 : std::min(6, level / 2 + 1);
}

// The street points between the stations (the car's way from one stop to the next). The drives
// to the park end on EW4 beside the lot; the level's bay adds its own turn in.
const std::vector<Spot> kToTheWashLot{{-88.25f, -18, 0}, {-95, -12, 270}};
const std::vector<Spot> kWashToPark{{-88.25f, 16, 0}, {-88.25f, 82, 0}, {-80, 88.25f, 90}};
const std::vector<Spot> kWashToFuel{{-91.75f, 2, 180}, {-91.75f, -82, 180}, {-84, -91.75f, 90},
                                    {64, -91.75f, 90}, {72, -82, 0},        {68, -72, 270}};
const std::vector<Spot> kFuelToPark{{48, -74, 270},      {46, -82, 180},    {40, -88.25f, 270},
                                    {-22, -88.25f, 270}, {-28.25f, -80, 0}, {-28.25f, 84, 0},
                                    {-36, 91.75f, 270}};
const std::vector<Spot> kWashToTires{{-88.25f, 16, 0}, {-82, 28.25f, 90}, {84, 28.25f, 90},
                                     {91.75f, 36, 0},  {91.75f, 50, 0},   {99, 56, 90}};
const std::vector<Spot> kFuelToTires{{48, -74, 270},    {46, -82, 180},   {52, -91.75f, 90},
                                     {84, -91.75f, 90}, {91.75f, -84, 0}, {91.75f, 50, 0},
                                     {99, 56, 90}};
const std::vector<Spot> kTiresToPark{{116, 63, 0},    {108, 69, 270},  {98, 67, 270},
                                     {91.75f, 76, 0}, {91.75f, 84, 0}, {84, 91.75f, 270}};
// Where the turn into a bay starts, along EW4 from the bay's middle: a car coming east turns in
// soon after the bay, one coming west a little before it.
constexpr float kTurnInEastbound = -4.66f;
constexpr float kTurnInWestbound = 7.34f;
constexpr float kBayMouthZ = 100.0f;
constexpr float kBayDeepZ = 110.0f;

// ---- Building ----

GameObject& wayPoints(platform::Scene& scene, GameObject& parent, const std::string& name,
                      const std::vector<Spot>& spots, std::vector<GameObject*>& out) {
  GameObject& holder = scene.createObject(name, &parent);
  int n = 0;
  for (const Spot& spot : spots)
    out.push_back(&stations::placeAt(scene, holder, "Point" + std::to_string(++n), spot));
  return holder;
}

std::vector<Spot> driveToTheWashLot(const WashLevel& design) {
  std::vector<Spot> way;
  const std::vector<LanePoint> lanes = laneRoute(design.way);
  // The start stands past the first street's first point.
  for (std::size_t i = 1; i < lanes.size(); ++i)
    way.push_back({lanes[i].position.x, lanes[i].position.z, lanes[i].heading});
  way.insert(way.end(), kToTheWashLot.begin(), kToTheWashLot.end());
  return way;
}

// The ParkingLot bay a level ends in (the table's bay numbers are the city's, 1 .. 14).
const CityPlace& levelBay(const WashLevel& design) {
  return cityLayout().parkingBays.at(static_cast<std::size_t>(design.bay - 1));
}

// The chain the autopilot drives and the arrow shows: the mud pit's two zones, the wash bay's
// marker, then the level's stations, then the level's bay.
WashGuide& addGuide(LevelSceneParts& parts, GameObject& level, const ServiceStations& at,
                    const WashLevel& design, int number) {
  platform::Scene& scene = parts.scene;
  auto& guide = level.addComponent<WashGuide>();
  guide.controls = &parts.drivingControls;
  guide.completePanel = &parts.completePanel;
  guide.failedPanel = &parts.failedPanel;
  GameObject& route = scene.createObject("Route", &level);
  using Stop = WashGuide::Stop;

  Stop mud{{}, at.mudOn, nullptr};
  wayPoints(scene, route, "ToTheMud", driveToTheWashLot(design), mud.way);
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
  std::vector<Spot> toPark = from == From::Wash   ? kWashToPark
                             : from == From::Fuel ? kFuelToPark
                                                  : kTiresToPark;
  const float x = levelBay(design).position.x;
  if (from == From::Wash)
    toPark.push_back({x + kTurnInEastbound, 88.25f, 90.0f});
  else
    toPark.push_back({x + kTurnInWestbound, 91.75f, 270.0f});
  toPark.push_back({x, kBayMouthZ, 0.0f});
  toPark.push_back({x, kBayDeepZ, 0.0f});
  wayPoints(scene, route, "ToThePark", toPark, park.way);
  guide.stops.push_back(park);
  return guide;
}

// The level's layout: the shared parking bay moves to the level's bay as the level starts.
void addLayout(platform::Scene& scene, GameObject& level, const WashLevel& design) {
  const CityPlace& bay = levelBay(design);
  GameObject& marker = scene.createObject("ParkHere", &level);
  marker.transform().localPosition = bay.position;
  marker.transform().setLocalEulerAngles(platform::Vec3{0.0f, bay.heading, 0.0f});
  auto& layout = level.addComponent<my_level_script>();
  layout.On_start.push_back({&layout, "Set_Destination_pos", &marker});
}

LevelContent buildWashLevel(LevelSceneParts& parts, const ServiceStations& at, int number) {
  const WashLevel& design = levels()[static_cast<std::size_t>(number - 1)];
  GameObject& level = parts.scene.createObject("WashLevel" + std::to_string(number), &parts.levels);
  GameObject& start = stations::placeAt(parts.scene, level, "Start", design.start);
  addLayout(parts.scene, level, design);
  buildRingTraffic(parts.scene, level, ringTraffic(number));
  WashGuide& guide = addGuide(parts, level, at, design, number);
  auto& destination = level.addComponent<WashDestination>();
  destination.guide = &guide;
  destination.target = &parts.scene.createObject("Destination", &level);
  destination.target->tag = "Target";
  addDestinationBeacon(
      parts.scene, level, [g = &guide] { return g->currentDestination(); }, kBeaconColour);
  return {&level, &start, design.objective, kHelp};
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
    for (GameObject* car : parts.director.Cars) {
      if (car == nullptr) continue;
      fitServiceKit(*car, *stations, parts.drivingControls);
      fitSiren(*car);
    }
    buildParkedPoliceCar(parts.scene, parts.scene.createObject("StreetLife"));
    // What each level's layout moves: the levels' root holds it.
    auto& data = parts.levels.addComponent<my_level_data>();
    data.final_Destination = stations->parkingBay;
    data.wash_station = stations->washBay;
    data.FuelStation = stations->fuelStation;
    if (stations->mudFountain != nullptr) data.MudPosition = stations->mudFountain->parent();
    if (stations->lift != nullptr) data.WorkShop = stations->lift->parent();
  };
  design.buildLevel = [stations](LevelSceneParts& parts, int number) {
    return buildWashLevel(parts, *stations, number);
  };
  return design;
}

}  // namespace vondra::scenes
