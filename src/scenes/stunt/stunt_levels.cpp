/*
 * Turns the data of a stunt course into the objects of a playable level and packs the builders
 * into the design that the level scene uses. A level's start, gates, coins, traps and obstacles
 * are set by distance along one driving line, so that line is made first. The final zone comes
 * before the guide, the destination and the beacon, since all three need it as their target. Cars
 * are fitted separately from the levels, and both the hit counter and the coin balance reach the
 * HUD through the same lookup by child order.
 */
#include "scenes/stunt/stunt_levels.h"

#include <memory>
#include <string>

#include "level/game_play.h"
#include "level/hit_limit.h"
#include "level/shown_with_level.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/stunt/stunt_course.h"
#include "scenes/stunt/stunt_guide.h"
#include "scenes/stunt/stunt_props.h"
#include "scenes/wayfinding/destination_beacon.h"
#include "scenes/wayfinding/guide_destination.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"
#include "tasks/indicator.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

// Seconds per level by level number (entry 0: no level stored).
const std::vector<int> kStuntTimes{180, 120, 130, 140, 150, 160, 170, 180, 200};
const Color kHudShade{0.0f, 0.0f, 0.0f, 0.55f};
const Color kHitRed{1.0f, 0.45f, 0.35f, 1.0f};

// ---- Building ----

float along(const StuntPath& path, const StuntSpot& spot) {
  // A node index past the last point counts as the line's full length, and the path clamps any
  // overlong sum when it is looked up.
  return path.distanceOf(static_cast<std::size_t>(spot.node)) + spot.metres;
}

// The width of the piece that leads on from point `node`.
float widthAfter(const StuntCourse& course, int node) {
  // A node holds the width of the piece that arrives at it, so the piece after node 2 has the
  // width of node 3. Nothing follows the last node, which falls back on its own width.
  const std::size_t next = static_cast<std::size_t>(node) + 1;
  return next < course.nodes.size() ? course.nodes[next].width : course.nodes.back().width;
}

GameObject* hudOf(LevelSceneParts& parts) {
  // The HUD is known only by its place as the third child, so reordering the panels would send the
  // hit counter and the coin lookup to the wrong object.
  GameObject* ui = parts.completePanel.parent();
  return ui != nullptr ? ui->child(2) : nullptr;
}

// The hits left, on the HUD under the coins while this level is on.
void addHitLimit(LevelSceneParts& parts, GameObject& level, const StuntCourse& course, int number) {
  // The full name is needed because the parameter `level` hides the class of that name.
  auto& limit = level.addComponent<::vondra::level>();
  limit.totalHit = course.hitLimit;
  limit.failedPanel = &parts.failedPanel;
  limit.controls = &parts.drivingControls;
  auto& sound = level.addComponent<platform::AudioSource>();
  limit.bgAudioSource = &sound;
  auto bump = std::make_shared<platform::AudioClip>();
  bump->name = "click";
  bump->length = 0.2f;
  limit.bgAudioClips = std::move(bump);
  GameObject* hud = hudOf(parts);
  // Without a HUD the limit is still set up and only its readout is left out.
  if (hud == nullptr) return;
  GameObject& panel = block(parts.scene, *hud, "Hits" + std::to_string(number),
                            {1150.0f, kHudRowY + 64.0f}, {190.0f, 54.0f}, kHudShade)
                          .gameObject();
  label(parts.scene, panel, "Caption", {62.0f, 27.0f}, {110.0f, 44.0f}, "HITS LEFT", 20.0f,
        kHitRed);
  limit.HitText = &label(parts.scene, panel, "Count", {150.0f, 27.0f}, {60.0f, 50.0f},
                         std::to_string(course.hitLimit), 30.0f, kHitRed);
  // The panel hangs under the shared HUD and not under the level, so it starts hidden and is tied
  // to the level by ShownWithLevel instead of by parenting.
  panel.setActive(false);
  level.addComponent<ShownWithLevel>().shown.push_back(&panel);
}

StuntGuide& addGuide(LevelSceneParts& parts, GameObject& level, const StuntCourse& course,
                     const StuntPath& path, GameObject& zone) {
  auto& guide = level.addComponent<StuntGuide>();
  guide.path = path;
  // One speed per node in node order, because speedAt pairs speeds[i] with point i of the line.
  for (const StuntNode& node : course.nodes) guide.speeds.push_back(node.speed);
  guide.mark = &parts.scene.createObject("AutopilotMark", &level);
  guide.goal = &zone;
  guide.completePanel = &parts.completePanel;
  guide.failedPanel = &parts.failedPanel;
  return guide;
}

LevelContent buildStuntLevel(LevelSceneParts& parts, int number) {
  // Level numbers start at 1 and the index is not checked, so `number` must lie between 1 and the
  // course count.
  const StuntCourse& course = stuntCourses()[static_cast<std::size_t>(number - 1)];
  platform::Scene& scene = parts.scene;
  GameObject& level = scene.createObject("StuntLevel" + std::to_string(number), &parts.levels);
  const StuntPath path = stuntPath(course.nodes);
  const StuntLook look = stuntLook(course.colour, course.gateColour);
  buildStuntTrack(scene, level, course.nodes, look);

  GameObject& start = scene.createObject("Start", &level);
  start.transform().localPosition = path.pointAt(0.0f);
  start.transform().setLocalEulerAngles(Vec3{0.0f, path.headingAt(0.0f), 0.0f});

  std::vector<float> gates;
  std::vector<float> widths;
  // Both lists grow together, as buildStuntGates matches them by index.
  for (const StuntSpot& spot : course.gates) {
    gates.push_back(along(path, spot));
    widths.push_back(widthAfter(course, spot.node));
  }
  if (!gates.empty()) buildStuntGates(scene, level, path, gates, widths, look);
  int n = 0;
  for (const StuntCoinSpot& coin : course.coins)
    buildStuntCoin(scene, level, path, along(path, coin.at), coin.lateral, coin.lift, look, ++n);
  n = 0;
  for (const StuntTrapSpot& trap : course.traps)
    buildBallTrap(scene, level, path, along(path, trap.at), trap.behind, trap.balls,
                  widthAfter(course, trap.at.node), look, ++n);
  n = 0;
  for (const StuntObstacleSpot& block : course.obstacles)
    buildStuntObstacle(scene, level, path, along(path, block.at), block.lateral, block.size, look,
                       ++n);
  if (course.hitLimit > 0) addHitLimit(parts, level, course, number);

  GameObject& zone =
      buildFinalZone(scene, level, path, course.nodes.back().width, parts.drivingControls, look);
  StuntGuide& guide = addGuide(parts, level, course, path, zone);
  addGuideDestination(scene, level, guide);
  addDestinationBeacon(
      scene, level, [z = &zone] { return z; }, kBeaconColour);
  return {&level, &start, course.objective, course.help};
}

// What every stunt level asks of the cars: each counts the obstacles it strikes and shows the
// coin balance the gates pay into.
void fitCars(LevelSceneParts& parts) {
  // A failed lookup is passed on as null, so the cars get their indicator even when there is no
  // coin text.
  GameObject* hud = hudOf(parts);
  GameObject* coins = hud != nullptr ? hud->findChild("Coins") : nullptr;
  platform::Text* balance = coins != nullptr ? coins->getComponent<platform::Text>() : nullptr;
  for (GameObject* car : parts.director.Cars)
    if (car != nullptr) car->addComponent<indicator>().SCORE = balance;
}

}  // namespace

LevelSceneDesign stuntDesign() {
  LevelSceneDesign design;
  design.mode = "Stunt";
  // The count follows the courses but the times are a separate list, so a ninth course also needs
  // a tenth entry in kStuntTimes.
  design.levelCount = static_cast<int>(stuntCourses().size());
  design.timeLimits = kStuntTimes;
  design.buildShared = fitCars;
  design.buildLevel = buildStuntLevel;
  return design;
}

}  // namespace vondra::scenes
