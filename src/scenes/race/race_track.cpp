// One race's content: its course through the city with the grid and the start gantry, the
// finish arch and line, the closed side streets with their hazards, the racing lines.

#include <string>

#include "platform/physics/box_collider.h"
#include "race/levelfail_panel.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "scenes/city/city_layout.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/race/race_course.h"
#include "scenes/race/race_cutoff.h"
#include "scenes/race/race_guide.h"
#include "scenes/race/race_hud.h"
#include "scenes/race/race_levels.h"
#include "scenes/race/race_scene_parts.h"
#include "scenes/race/race_standings.h"
#include "scenes/race/race_start_grid.h"
#include "scenes/race/race_textures.h"
#include "scenes/race/race_wayfinding.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

constexpr float kRoadHalf = CityGrid::kStreetWidth * 0.5f;
// The gantry and the arch stand on the pavements either side, this high.
constexpr float kArchHalfSpan = kRoadHalf + 1.2f;
constexpr float kArchHeight = 5.6f;
// A closed side street: the barrier this far from the junction's centre, the fail zone from
// behind it this deep, across the street and its pavements. The barrier is solid: a car that
// runs wide out of a turn bumps it; only one that gets past it has left the track.
constexpr float kBarrierAt = 7.5f;
constexpr float kFailFrom = 10.0f;
constexpr float kFailDepth = 16.0f;
constexpr float kClosedWidth = CityGrid::kStreetWidth + 2.0f * CityGrid::kPavementWidth;
const Color kBanner{0.1f, 0.3f, 0.75f, 1.0f};
const Color kFinishBanner{0.75f, 0.1f, 0.1f, 1.0f};
const Color kSteel{0.78f, 0.8f, 0.84f, 1.0f};
const Color kCone{1.0f, 0.45f, 0.05f, 1.0f};

// The race's materials, made once and shared by every race (the renderer batches by them).
struct TrackLook {
  std::shared_ptr<platform::Material> chequer =
      picturedSurface("RaceChequer", chequeredTexture(24, 2));
  std::shared_ptr<platform::Material> chequerBeam =
      picturedSurface("RaceChequerBeam", chequeredTexture(16, 2));
  std::shared_ptr<platform::Material> stripes =
      picturedSurface("RaceBarrier", barrierStripesTexture());
  std::shared_ptr<platform::Material> start =
      picturedSurface("RaceStartBanner", bannerTexture("START", kBanner));
  std::shared_ptr<platform::Material> finish =
      picturedSurface("RaceFinishBanner", bannerTexture("FINISH", kFinishBanner));
  std::shared_ptr<platform::Material> flood = picturedSurface("RaceFlood", floodTexture());
  std::shared_ptr<platform::Material> pit = picturedSurface("RacePit", pitTexture());
  std::shared_ptr<platform::Material> steel = plainSurface("RaceSteel", kSteel);
  std::shared_ptr<platform::Material> paint =
      plainSurface("RaceGridPaint", Color{0.95f, 0.95f, 0.92f, 1.0f});
  std::shared_ptr<platform::Material> cone = plainSurface("RaceCone", kCone);
  std::shared_ptr<platform::Material> coneBand =
      plainSurface("RaceConeBand", Color{0.97f, 0.97f, 0.95f, 1.0f});
};

const TrackLook& look() {
  static const TrackLook materials;
  return materials;
}

// An empty object at `position` facing `heading`, its children laid out in its axes.
GameObject& frame(platform::Scene& scene, GameObject& parent, std::string name,
                  const Vec3& position, float heading) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().localPosition = position;
  object.transform().setLocalEulerAngles(Vec3{0.0f, heading, 0.0f});
  return object;
}

void trigger(GameObject& object, const Vec3& size, const Vec3& centre) {
  auto& box = object.addComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  box.center = centre;
}

void cone(platform::Scene& scene, GameObject& parent, const Vec3& at) {
  GameObject& base = shapeObject(scene, &parent, "Cone", Shape::Box, {0.45f, 0.05f, 0.45f},
                                 at + Vec3{0.0f, 0.03f, 0.0f}, look().cone);
  shapeObject(scene, &base, "Body", Shape::Cylinder, {0.3f, 0.55f, 0.3f}, {0.0f, 0.3f, 0.0f},
              look().cone);
  shapeObject(scene, &base, "Band", Shape::Cylinder, {0.26f, 0.1f, 0.26f}, {0.0f, 0.4f, 0.0f},
              look().coneBand);
}

// Two legs on the pavements and a beam across, a banner under it.
void arch(platform::Scene& scene, GameObject& at, const std::shared_ptr<platform::Material>& banner,
          const std::shared_ptr<platform::Material>& legs) {
  for (float side : {-1.0f, 1.0f}) {
    shapeObject(scene, &at, side < 0.0f ? "LegL" : "LegR", Shape::Box, {0.5f, kArchHeight, 0.5f},
                {side * kArchHalfSpan, kArchHeight * 0.5f, 0.0f}, legs);
    shapeObject(scene, &at, side < 0.0f ? "FootL" : "FootR", Shape::Box, {1.0f, 0.3f, 1.0f},
                {side * kArchHalfSpan, 0.15f, 0.0f}, look().steel);
  }
  shapeObject(scene, &at, "Beam", Shape::Box, {2.0f * kArchHalfSpan + 0.5f, 0.5f, 0.6f},
              {0.0f, kArchHeight, 0.0f}, look().chequerBeam);
  // Two halves back to back, each turned to be read from its own side.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& half = shapeObject(scene, &at, side < 0.0f ? "Banner" : "BannerBack", Shape::Box,
                                   {2.0f * kArchHalfSpan - 1.0f, 1.5f, 0.07f},
                                   {0.0f, kArchHeight - 1.1f, side * 0.04f}, banner);
    if (side > 0.0f) half.transform().setLocalEulerAngles(Vec3{0.0f, 180.0f, 0.0f});
  }
}

void buildGrid(platform::Scene& scene, GameObject& content, const RaceCourse& course,
               RaceStartGrid& grid, GameObject*& playerStart) {
  GameObject& start = frame(scene, content, "StartLine", course.startLine, course.startHeading);
  arch(scene, start, look().start, look().stripes);
  shapeObject(scene, &start, "Line", Shape::Box, {CityGrid::kStreetWidth, 0.02f, 1.0f},
              {0.0f, 0.01f, 0.0f}, look().chequer);
  // A painted box per car: the player in the second row behind the gap of the first.
  GameObject& places = scene.createObject("Grid", &content);
  int opponent = 0;
  for (int lane = 0; lane < static_cast<int>(kLanes.size()); ++lane) {
    const bool front = lane == 0 || lane == 2;
    const float behind = front ? kFrontRow : kSecondRow;
    GameObject& place = frame(
        scene, places, lane == kPlayerLane ? "PlayerPlace" : "Place" + std::to_string(opponent),
        course.gridPlace(behind, kLanes[static_cast<std::size_t>(lane)]), course.startHeading);
    shapeObject(scene, &place, "BoxFront", Shape::Box, {2.2f, 0.02f, 0.15f}, {0.0f, 0.01f, 3.0f},
                look().paint);
    for (float side : {-1.1f, 1.1f})
      shapeObject(scene, &place, "BoxSide", Shape::Box, {0.15f, 0.02f, 2.5f}, {side, 0.01f, 1.8f},
                  look().paint);
    if (lane == kPlayerLane) {
      playerStart = &place;
    } else {
      grid.places.push_back(&place);
      ++opponent;
    }
  }
}

void buildFinish(RaceSceneParts& parts, GameObject& content, const RaceCourse& course) {
  platform::Scene& scene = parts.scene;
  GameObject& finish = frame(scene, content, "Finish", course.finishLine, course.finishHeading);
  arch(scene, finish, look().finish, look().chequerBeam);
  shapeObject(scene, &finish, "Line", Shape::Box, {CityGrid::kStreetWidth, 0.02f, 1.6f},
              {0.0f, 0.01f, 0.0f}, look().chequer);
  // The line itself: a car's colliders entering it finish the race.
  GameObject& line = scene.createObject("FinishLine", &finish);
  line.tag = "complete";
  trigger(line, {CityGrid::kStreetWidth + 2.0f, 4.0f, 1.6f}, {0.0f, 2.0f, 0.0f});
  auto& standings = line.addComponent<RaceStandings>();
  standings.released = parts.countdown.Aicar;
  standings.placeLabel = parts.placeLabel;
  standings.cars = static_cast<int>(parts.opponents.size()) + 1;
  // A player who does not finish: the race ends a stated while after the last opponent.
  auto& cutoff = line.addComponent<RaceCutoff>();
  cutoff.standings = &standings;
  cutoff.notice = parts.hudNotice;
  cutoff.noticeText = parts.hudNoticeText;
  cutoff.overPanel = parts.overPanel;
  cutoff.overPlace = parts.overPlace;
  // While racing, the HUD's place and time.
  auto& hud = content.addComponent<RaceHud>();
  hud.standings = &standings;
  hud.opponents = parts.opponents;
  hud.course = course;
  hud.placeText = parts.hudPlace;
  hud.timeText = parts.hudTime;
  // The finish camera stands on the right pavement short of the line, looking along the road
  // through the arch: the car passes it and crosses the line in view.
  GameObject& view = frame(scene, finish, "FinishView", {5.5f, 3.2f, -9.0f}, 0.0f);
  view.transform().setLocalEulerAngles(Vec3{10.0f, -14.0f, 0.0f});
  content.getComponent<RaceStartGrid>()->finishView = &view;
}

void buildClosure(platform::Scene& scene, GameObject& holder, const RaceCourse::SideStreet& side,
                  Closure kind) {
  GameObject& closed = frame(scene, holder, "Closed", side.junction, headingOf(side.outwards));
  // Barrier boards on feet across the street and its pavements, cones in front.
  const int boards = 6;
  const float board = kClosedWidth / boards;
  for (int b = 0; b < boards; ++b) {
    const float x = -kClosedWidth * 0.5f + board * (static_cast<float>(b) + 0.5f);
    const float y = std::abs(x) > kRoadHalf ? CityGrid::kKerbHeight : 0.0f;
    GameObject& panel =
        shapeObject(scene, &closed, "Board", Shape::Box, {board - 0.2f, 0.5f, 0.08f},
                    {x, y + 0.75f, kBarrierAt}, look().stripes);
    // Solid down to the road, so no car slips under it.
    auto& solid = panel.addComponent<platform::BoxCollider>();
    solid.size = Vec3{board - 0.2f, 1.0f, 0.3f};
    solid.center = Vec3{0.0f, -0.25f, 0.0f};
    shapeObject(scene, &closed, "Foot", Shape::Box, {0.12f, 0.5f, 0.7f},
                {x - board * 0.5f + 0.2f, y + 0.25f, kBarrierAt}, look().steel);
  }
  for (float x = -kRoadHalf + 1.0f; x < kRoadHalf; x += 2.5f)
    cone(scene, closed, {x, 0.0f, kBarrierAt - 1.0f});

  const float middle = kFailFrom + kFailDepth * 0.5f;
  std::string name = "OffTrack";
  if (kind == Closure::Water) {
    name = "Water";
    shapeObject(scene, &closed, "Flood", Shape::Box, {CityGrid::kStreetWidth, 0.05f, kFailDepth},
                {0.0f, 0.03f, middle}, look().flood);
  } else if (kind == Closure::Pit) {
    name = "Drop";
    shapeObject(scene, &closed, "Pit", Shape::Box,
                {CityGrid::kStreetWidth - 1.0f, 0.03f, kFailDepth - 2.0f}, {0.0f, 0.02f, middle},
                look().pit);
    for (float x : {-kRoadHalf + 0.6f, kRoadHalf - 0.6f})
      shapeObject(scene, &closed, "Rail", Shape::Box, {0.1f, 0.1f, kFailDepth - 2.0f},
                  {x, 1.0f, middle}, look().stripes);
  }
  GameObject& zone = scene.createObject(name, &closed);
  trigger(zone, {kClosedWidth, 3.0f, kFailDepth}, {0.0f, 1.5f, middle});
  zone.addComponent<LevelfailPanel>();
}

// Cones on the inside kerb of each turn: where the racing line runs closest.
void buildTurnCones(platform::Scene& scene, GameObject& holder, const RaceCourse& course) {
  for (std::size_t k = 1; k + 1 < course.junctions.size(); ++k) {
    const Vec3 in = course.legDirection(k - 1);
    const Vec3 out = course.legDirection(k);
    if (glm::dot(in, out) > 0.99f) continue;
    const Vec3 inside = (out - in) * kRoadHalf;  // the kerb corner inside the turn
    for (float along : {0.0f, 2.0f, 4.0f}) {
      cone(scene, holder, course.junctions[k] + inside - in * (along + 1.0f) - out * 0.6f);
      cone(scene, holder, course.junctions[k] + inside + out * (along + 1.0f) + in * 0.6f);
    }
  }
}

GameObject& lineOf(platform::Scene& scene, GameObject& parent, std::string name,
                   const std::vector<Vec3>& points) {
  GameObject& holder = scene.createObject(std::move(name), &parent);
  int n = 0;
  for (const Vec3& point : points)
    scene.createObject("Point" + std::to_string(++n), &holder).transform().localPosition = point;
  return holder;
}

}  // namespace

void buildRaceTrack(RaceSceneParts& parts, int number) {
  platform::Scene& scene = parts.scene;
  RaceGamePlay& director = parts.director;
  const auto& levels = raceLevels();
  const RaceLevel& level = levels[static_cast<std::size_t>(number - 1) % levels.size()];
  const RaceCourse course = makeRaceCourse(level.turns);

  GameObject& content = scene.createObject("Race" + std::to_string(number), parts.levels);
  auto& grid = content.addComponent<RaceStartGrid>();
  grid.opponents = parts.opponents;
  grid.dummies = parts.dummies;
  grid.finishCamera = parts.finishCamera;
  grid.turnSpeed = level.opponentTurnSpeed;
  grid.speeds.assign(level.opponentSpeeds.begin(), level.opponentSpeeds.end());
  grid.course = course.junctions;

  GameObject* playerStart = nullptr;
  buildGrid(scene, content, course, grid, playerStart);
  buildFinish(parts, content, course);

  GameObject& closures = scene.createObject("ClosedStreets", &content);
  int index = 0;
  for (const RaceCourse::SideStreet& side : course.sideStreets)
    buildClosure(scene, closures, side, closureFor(level, index++));
  buildTurnCones(scene, closures, course);

  // The racing lines: one lane each, the opponents in the lanes the player does not take.
  GameObject& lines = scene.createObject("RacingLines", &content);
  for (int lane = 0; lane < static_cast<int>(kLanes.size()); ++lane) {
    const auto points = course.line(kLanes[static_cast<std::size_t>(lane)]);
    if (lane == kPlayerLane) {
      GameObject& own = lineOf(scene, lines, "PlayerLine", points);
      auto& guide = content.addComponent<RaceGuide>();
      guide.line.assign(own.children().begin(), own.children().end());
      guide.carrot = &scene.createObject("AutopilotMark", &content);
      guide.controls = director.DRVCanves;
      guide.racingSpeed = kRacingSpeed;
      guide.turnSpeed = kRacingTurnSpeed;
      addRaceWayfinding(scene, content, guide, course, kRoadHalf);
    } else {
      grid.lines.push_back(
          &lineOf(scene, lines, "OpponentLine" + std::to_string(grid.lines.size()), points));
    }
  }

  content.setActive(false);
  director.PlayLevels.push_back(&content);
  director.LevelCarPositions.push_back(playerStart);
}

}  // namespace vondra::scenes
