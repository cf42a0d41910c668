// What every race shares: the three opponents (live ones that drive and motionless ones for the
// countdown) and the fail zones over the city's open blocks.

#include <string>

#include "platform/physics/box_collider.h"
#include "platform/vehicle/auto_driver.h"
#include "race/levelfail_panel.h"
#include "race/levelstart.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_model.h"
#include "scenes/cars/traffic_car.h"
#include "scenes/city/city_layout.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/race/race_scene_parts.h"
#include "scenes/race/race_textures.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

// The opponents: a catalogue car each, in racing colours of their own.
struct Opponent {
  const char* name;
  int car;
  Color paint;
};
const Opponent kOpponents[] = {
    {"BlueArrow", 4, {0.1f, 0.35f, 0.95f, 1.0f}},
    {"GreenBullet", 5, {0.25f, 0.85f, 0.2f, 1.0f}},
    {"PinkFlash", 3, {0.95f, 0.2f, 0.6f, 1.0f}},
};
// The opponents' tag: none of the player's, and not the finish's.
constexpr const char* kOpponentTag = "Opponent";

// The open blocks' fail zones stop this far inside the blocks' kerbs.
constexpr float kBlockInset = CityGrid::kPavementWidth + 0.5f;
constexpr float kBoardLength = 10.0f;

ShowroomCar opponentCar(const Opponent& opponent) {
  const auto& cars = carCatalogue();
  ShowroomCar car = cars[static_cast<std::size_t>(opponent.car) % cars.size()];
  car.name = opponent.name;
  car.look.paint = opponent.paint;
  car.look.spoiler = true;
  return car;
}

void buildOpponents(RaceSceneParts& parts) {
  platform::Scene& scene = parts.scene;
  levelstart& countdown = parts.countdown;
  GameObject& live = scene.createObject("Opponents");
  GameObject& still = scene.createObject("GridOpponents");
  for (const Opponent& opponent : kOpponents) {
    const ShowroomCar car = opponentCar(opponent);
    GameObject& racer = buildTrafficCar(scene, &live, car, kOpponentTag);
    auto& driver = racer.addComponent<platform::AutoDriver>();
    driver.waypointRadius = 5.0f;
    parts.opponents.push_back(&racer);
    // The same car standing on the grid: a model only, no physics.
    GameObject& dummy = scene.createObject(std::string(opponent.name) + "OnGrid", &still);
    buildCarModel(scene, &dummy, "Model", car.look);
    parts.dummies.push_back(&dummy);
  }
  // Shown by the countdown: the motionless ones at its start, the live ones at the go.
  live.setActive(false);
  still.setActive(false);
  countdown.Aicar = &live;
  countdown.dummycars = &still;
}

// Low striped boards along the kerbs of an open block and a fail zone over it: cutting
// through the plaza, the park or a lot leaves the track.
void buildBlockLimits(platform::Scene& scene, GameObject& holder, const CityBlock& block,
                      const std::shared_ptr<platform::Material>& stripes) {
  GameObject& limits = scene.createObject(
      "Block" + std::to_string(block.column) + std::to_string(block.row), &holder);
  limits.transform().localPosition = block.centre;
  const float inner = CityGrid::kBlockSize - 2.0f * kBlockInset;
  const float edge = CityGrid::kBlockSize * 0.5f - CityGrid::kPavementWidth;
  const int boards = static_cast<int>(inner / kBoardLength);
  for (int side = 0; side < 4; ++side) {
    const Vec3 out = side == 0   ? Vec3{0.0f, 0.0f, 1.0f}
                     : side == 1 ? Vec3{1.0f, 0.0f, 0.0f}
                     : side == 2 ? Vec3{0.0f, 0.0f, -1.0f}
                                 : Vec3{-1.0f, 0.0f, 0.0f};
    const Vec3 along{out.z, 0.0f, -out.x};
    for (int b = 0; b < boards; ++b) {
      const float at = -inner * 0.5f + kBoardLength * (static_cast<float>(b) + 0.5f);
      GameObject& board = shapeObject(
          scene, &limits, "Board", Shape::Box, {kBoardLength - 0.3f, 0.45f, 0.08f},
          out * edge + along * at + Vec3{0.0f, CityGrid::kKerbHeight + 0.55f, 0.0f}, stripes);
      board.transform().setLocalEulerAngles({0.0f, headingOf(along) - 90.0f, 0.0f});
    }
  }
  GameObject& zone = scene.createObject("OffTrack", &limits);
  auto& box = zone.addComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = {inner, 3.0f, inner};
  box.center = {0.0f, 1.5f, 0.0f};
  zone.addComponent<LevelfailPanel>();
}

}  // namespace

void buildRaceShared(RaceSceneParts& parts) {
  buildOpponents(parts);
  auto stripes = picturedSurface("RaceBlockBarrier", barrierStripesTexture());
  GameObject& holder = parts.scene.createObject("CourseLimits");
  for (const CityBlock& block : cityLayout().blocks)
    if (block.use != CityBlock::Use::Buildings)
      buildBlockLimits(parts.scene, holder, block, stripes);
}

}  // namespace vondra::scenes
