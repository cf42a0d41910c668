#include "scenes/level_scenes.h"

#include <string>

#include "platform/physics/box_collider.h"
#include "scenes/city/city_layout.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/parking_guide.h"
#include "scenes/level/parking_levels.h"
#include "scenes/level/wash_levels.h"
#include "scenes/primitive_shapes.h"
#include "tasks/parking_impossible_lot.h"

namespace vondra::scenes {

namespace {

// ---- Content a designer may change ----

constexpr int kStuntLevels = 8;
// Seconds per level by level number (entry 0: no level stored).
const std::vector<int> kStuntTimes{180, 120, 130, 140, 150, 160, 170, 180, 200};

// The stunt content of each level is built by its own builder; until then a level is its start
// on a street of the city.
LevelContent streetStart(LevelSceneParts& parts, int number, const std::string& mode) {
  platform::GameObject& level =
      parts.scene.createObject(mode + "Level" + std::to_string(number), &parts.levels);
  platform::GameObject& start = parts.scene.createObject("Start", &level);
  // In the lane of a north-south street, a little further along for each level.
  const CityStreet* street = cityLayout().street("NS3-2");
  if (street != nullptr) {
    start.transform().localPosition =
        street->lanePoint(6.0f + static_cast<float>((number - 1) % 6) * 6.0f);
    start.transform().setLocalEulerAngles(platform::Vec3{0.0f, street->heading, 0.0f});
  }
  return {&level, &start, "Drive through the city.", "Follow the road."};
}

// A stunt level ends in its final zone; until its track is built, the zone lies down the street
// from its start, and the autopilot drives there.
LevelContent stuntLevel(LevelSceneParts& parts, int number) {
  LevelContent level = streetStart(parts, number, "Stunt");
  const CityStreet* street = cityLayout().street("NS3-2");
  if (street == nullptr) return level;
  platform::GameObject& zone = parts.scene.createObject("FinalZone", level.content);
  zone.transform().localPosition = street->lanePoint(street->length() - 4.0f);
  zone.transform().setLocalEulerAngles(platform::Vec3{0.0f, street->heading, 0.0f});
  shapeObject(parts.scene, &zone, "Pad", platform::MeshRenderer::Shape::Box, {3.2f, 0.03f, 6.0f},
              {0.0f, 0.02f, 0.0f}, plainSurface("FinalZonePad", {0.95f, 0.75f, 0.1f, 0.8f}));
  auto& trigger = zone.addComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.center = platform::Vec3{0.0f, 1.0f, 0.0f};
  trigger.size = platform::Vec3{3.0f, 2.0f, 5.0f};
  zone.addComponent<ImpossibleParkingLot>().controls = &parts.drivingControls;
  auto& guide = level.content->addComponent<ParkingGuide>();
  guide.goal = &zone;
  guide.completePanel = &parts.completePanel;
  guide.failedPanel = &parts.failedPanel;
  guide.parkingSpeed = 7.0f;
  level.objective = "Drive to the yellow zone at the end of the street.";
  level.help = "Stop in the yellow zone.";
  return level;
}

}  // namespace

void buildVondraWashScene(platform::Scene& scene) {
  buildGamePlayScene(scene, washDesign());
}

void buildVondraStuntScene(platform::Scene& scene) {
  LevelSceneDesign design;
  design.mode = "Stunt";
  design.levelCount = kStuntLevels;
  design.timeLimits = kStuntTimes;
  design.buildLevel = stuntLevel;
  buildGamePlayScene(scene, design);
}

void buildVondraParkingScene(platform::Scene& scene) {
  buildGamePlayScene(scene, parkingDesign());
}

}  // namespace vondra::scenes
