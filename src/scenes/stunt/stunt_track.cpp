/*
 * Turns a list of track points into boxes, cylinders and trigger zones under one "Track" object. A
 * point describes the piece that leads to it, so the work runs over pairs of neighbours: piece()
 * builds the stretch between two points, and a second pass adds turnPad() at the corners.
 * turnPadSize() ties the two passes together: half its result is cut from the pieces meeting at a
 * corner, and a pad of that size fills the space. Heights count from the ground at y = 0, which
 * the pillars and fall zones rely on.
 */
#include "scenes/stunt/stunt_track.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <map>
#include <string>
#include <utility>

#include "level/fail_reason.h"
#include "level/fail_reasons.h"
#include "platform/physics/box_collider.h"
#include "platform/render/glow.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/stunt/stunt_textures.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Quat;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

constexpr float kSlab = 0.6f;         // a deck's thickness
constexpr float kBridgeSlab = 0.35f;  // a narrow bridge's
constexpr float kBarrierHeight = 0.8f;
constexpr float kBarrierWidth = 0.35f;
constexpr float kOverlap = 0.25f;      // decks reach this far past their points, so joints close
constexpr float kPillarEvery = 12.0f;  // metres between pillars
constexpr float kPillarWidth = 1.1f;
constexpr float kRaised = 1.5f;         // decks higher than this stand on pillars
// Measured at the lower end of a piece. Keep it above the zone's own 1.2 m height, or a car still
// on the deck could touch the trigger.
constexpr float kFallZoneAbove = 2.5f;  // pieces higher than this have a fall zone under them
constexpr float kFallZoneWidth = 14.0f;
constexpr float kTurnDegrees = 30.0f;  // a bend sharper than this gets a pad

Vec3 at(const StuntNode& node) {
  return Vec3{node.x, node.y, node.z};
}

Vec3 flat(Vec3 v) {
  v.y = 0.0f;
  return v;
}

// The turn that lays a piece's +z along `direction` (which may climb or fall).
Quat alongRotation(const Vec3& direction) {
  // Heading is measured from +z towards +x. The pitch is negated because a positive turn about +x
  // tips +z downwards: for (0, 3, 4) the pitch is about 36.9 degrees and the turn is -36.9. It is
  // applied before the heading, and there is no roll, so a piece stays level across its width.
  const Vec3 ground = flat(direction);
  const float heading = std::atan2(ground.x, ground.z);
  const float pitch = std::atan2(direction.y, glm::length(ground));
  return glm::angleAxis(heading, Vec3{0.0f, 1.0f, 0.0f}) *
         glm::angleAxis(-pitch, Vec3{1.0f, 0.0f, 0.0f});
}

// The collider gets the same size as the drawn box. Shapes placed here through shapeObject()
// alone, such as top surfaces and pillars, are given no collider by this code.
GameObject& solid(platform::Scene& scene, GameObject& parent, std::string name, const Vec3& size,
                  const Vec3& centre, std::shared_ptr<platform::Material> surface) {
  GameObject& box =
      shapeObject(scene, &parent, std::move(name), Shape::Box, size, centre, std::move(surface));
  box.addComponent<platform::BoxCollider>().size = size;
  return box;
}

// The surface of a piece `length` long painted with `paint`, `repeatLength` metres a repeat;
// one material per number of repeats, shared by every track.
std::shared_ptr<platform::Material> alongSurface(
    const char* name, float length, float repeatLength,
    std::shared_ptr<platform::Texture> (*paint)(int repeats)) {
  // The key holds the name and the repeats but not `paint`, so a name must go with one painter
  // only. A material made here is kept and shared, so changing it on one piece changes the others
  // that use it.
  static std::map<std::pair<std::string, int>, std::shared_ptr<platform::Material>> made;
  // Whole repeats only, so the picture is stretched slightly to fit: 40.5 m at 8 m a repeat is
  // 5.06, painted as 5. A very short piece still gets 1.
  const int repeats = std::max(1, static_cast<int>(std::round(length / repeatLength)));
  auto& material = made[{name, repeats}];
  if (material == nullptr) material = picturedSurface(name, paint(repeats));
  return material;
}

// Barriers along both edges of a piece of `length` and `width`.
void barriers(platform::Scene& scene, GameObject& piece, float width, float length) {
  const auto surface = alongSurface("StuntBarrier", length, kDeckTileLength, barrierTexture);
  for (float side : {-1.0f, 1.0f}) {
    // Moved in by half the barrier's own width, so its outer face is flush with the piece's edge:
    // at a width of 8 the centres lie at -3.825 and 3.825.
    const float x = side * (width * 0.5f - kBarrierWidth * 0.5f);
    solid(scene, piece, side < 0 ? "BarrierLeft" : "BarrierRight",
          {kBarrierWidth, kBarrierHeight, length}, {x, kBarrierHeight * 0.5f, 0.0f}, surface)
        .getComponent<platform::MeshRenderer>()
        ->castShadows = false;
  }
}

// The top of a piece, a few centimetres proud of the slab.
void topSurface(platform::Scene& scene, GameObject& piece, float width, float length,
                std::shared_ptr<platform::Material> surface) {
  shapeObject(scene, &piece, "Surface", Shape::Box, {width, 0.04f, length}, Vec3{0.0f},
              std::move(surface))
      .getComponent<platform::MeshRenderer>()
      ->castShadows = false;
}

// Spaces the pillars evenly along the ground run, in the middle of equal shares: a 30 m run gives
// 30 / 12 = 2 pillars, at 7.5 m and 22.5 m. They hang under the holder rather than the piece, so
// they stand upright beneath a sloping deck.
void pillars(platform::Scene& scene, GameObject& holder, const Vec3& from, const Vec3& to,
             float slab, const StuntLook& look) {
  const float run = glm::length(flat(to - from));
  const int count = std::max(1, static_cast<int>(run / kPillarEvery));
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const Vec3 top = from + (to - from) * t - Vec3{0.0f, slab, 0.0f};
    // Skips this pillar only, since a climbing piece may be high enough further along.
    if (top.y < kRaised) continue;
    // The pillar spans from the ground to the slab's underside, so its centre is at half that
    // height.
    shapeObject(scene, &holder, "Pillar", Shape::Cylinder, {kPillarWidth, top.y, kPillarWidth},
                {top.x, top.y * 0.5f, top.z}, look.pillar);
  }
}

// Lays a trigger on the ground below a stretch, turned to its heading but never pitched. It fills
// y = 0 to 1.2 and runs 3.5 m past both ends: a 20 m run gets a zone 27 m long. If either end is
// lower than kFallZoneAbove there is none, so a ramp rising from the street leaves the street free
// to drive on.
void fallZone(platform::Scene& scene, GameObject& holder, const Vec3& from, const Vec3& to) {
  if (std::min(from.y, to.y) < kFallZoneAbove) return;
  GameObject& zone = scene.createObject("FallZone", &holder);
  zone.tag = "hardals";
  zone.addComponent<FailReason>().text = fail_reasons::kFellOff;
  zone.transform().localPosition = flat(from + to) * 0.5f;
  zone.transform().localRotation = alongRotation(flat(to - from));
  auto& trigger = zone.addComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = Vec3{kFallZoneWidth, 1.2f, glm::length(flat(to - from)) + kFallZoneWidth * 0.5f};
  trigger.center = Vec3{0.0f, 0.6f, 0.0f};
}

// The piece from `a` to `b`; `trimA` and `trimB` are the metres a turn pad at either end takes.
void piece(platform::Scene& scene, GameObject& holder, const StuntNode& a, const StuntNode& b,
           float trimA, float trimB, int index, const StuntLook& look) {
  // The two points must differ, as a run of zero length has no direction to normalize.
  const Vec3 run = glm::normalize(at(b) - at(a));
  const Vec3 from = at(a) + run * trimA;
  const Vec3 to = at(b) - run * trimB;
  // Comes before the return below, because a jump builds nothing but still needs a zone to catch a
  // car that falls short.
  if (b.piece == StuntPiece::Gap) fallZone(scene, holder, from, to);
  if (b.piece == StuntPiece::Ground || b.piece == StuntPiece::Gap) return;
  // Pieces reach a little past their points so joints close, but not into a turn pad, and a
  // kicker ends at its lip.
  const float before = trimA > 0.0f ? 0.0f : kOverlap;
  // With points 40 m apart and no pads, a deck is 40.5 m long and stays centred. A kicker is 40.25
  // m long and its centre moves back 0.125 m, so that only its start reaches past its point.
  const float after = trimB > 0.0f || b.piece == StuntPiece::Kicker ? 0.0f : kOverlap;
  const float length = glm::length(to - from) + before + after;
  const Vec3 centre = (from + to) * 0.5f + run * ((after - before) * 0.5f);
  const bool bridge = b.piece == StuntPiece::Bridge;
  const float slab = bridge ? kBridgeSlab : kSlab;
  GameObject& object = scene.createObject("Piece" + std::to_string(index), &holder);
  object.transform().localPosition = centre;
  object.transform().localRotation = alongRotation(to - from);
  // The slab's top lies 0.02 below the driving line, where it meets the underside of the 0.04
  // thick surface centred on that line.
  solid(scene, object, "Slab", {b.width, slab, length}, {0.0f, -slab * 0.5f - 0.02f, 0.0f},
        bridge ? look.steel : look.fascia);
  switch (b.piece) {
    case StuntPiece::Deck:
      topSurface(scene, object, b.width, length,
                 alongSurface("StuntDeck", length, kDeckTileLength, deckTexture));
      barriers(scene, object, b.width, length);
      break;
    case StuntPiece::Bridge:
      topSurface(scene, object, b.width, length,
                 alongSurface("StuntBridge", length, 2.0f * kDeckTileLength, bridgeTexture));
      break;
    default:
      topSurface(scene, object, b.width, length, look.kicker);
      break;
  }
  pillars(scene, holder, from, to, slab, look);
  fallZone(scene, holder, from, to);
}

// Only these kinds can meet at a turn pad: a kicker has to keep its lip, and ground and gaps have
// no deck to cut back.
bool builtPiece(StuntPiece piece) {
  return piece == StuntPiece::Deck || piece == StuntPiece::Bridge;
}

// The pad at point i, where the track turns between two built pieces; 0 when there is none.
float turnPadSize(const std::vector<StuntNode>& nodes, std::size_t i) {
  // The first and last points have a piece on one side at most, so they cannot be corners. Testing
  // i + 1 also keeps nodes[i + 1] below within the list.
  if (i == 0 || i + 1 >= nodes.size()) return 0.0f;
  if (!builtPiece(nodes[i].piece) || !builtPiece(nodes[i + 1].piece)) return 0.0f;
  const Vec3 in = flat(at(nodes[i]) - at(nodes[i - 1]));
  const Vec3 out = flat(at(nodes[i + 1]) - at(nodes[i]));
  // Points that coincide on the ground have no heading to compare.
  if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) return 0.0f;
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that. Directions +z then +x give a dot of 0, a bend of 90 degrees.
  const float bend = glm::degrees(
      std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f)));
  // The wider piece decides: 8 m meeting 3 m makes an 8 m pad, and both pieces are cut back by 4
  // m.
  return bend < kTurnDegrees ? 0.0f : std::max(nodes[i].width, nodes[i + 1].width);
}

// A flat square where the track turns, barriers on the two sides the car does not use.
void turnPad(platform::Scene& scene, GameObject& holder, const StuntNode& before,
             const StuntNode& node, const StuntNode& after, float size, int index,
             const StuntLook& look) {
  // Call this only where turnPadSize() is above 0: that has already ruled out the zero-length
  // directions that could not be normalized here.
  const Vec3 d1 = glm::normalize(flat(at(node) - at(before)));
  const Vec3 d2 = glm::normalize(flat(at(after) - at(node)));
  GameObject& pad = scene.createObject("Turn" + std::to_string(index), &holder);
  pad.transform().localPosition = at(node);
  pad.transform().localRotation = alongRotation(d1);
  solid(scene, pad, "Slab", {size, kSlab, size}, {0.0f, -kSlab * 0.5f - 0.02f, 0.0f}, look.fascia);
  shapeObject(scene, &pad, "Surface", Shape::Box, {size, 0.04f, size}, Vec3{0.0f}, look.pad);
  // Ahead, and on the side away from the turn.
  const float turnsRight = glm::cross(d1, d2).y > 0.0f ? 1.0f : -1.0f;
  // Puts the barriers' outer faces flush with the pad's edge: 3.825 for an 8 m pad.
  const float half = size * 0.5f - kBarrierWidth * 0.5f;
  const Vec3 aheadSize{size, kBarrierHeight, kBarrierWidth};
  const Vec3 sideSize{kBarrierWidth, kBarrierHeight, size};
  solid(scene, pad, "BarrierAhead", aheadSize, {0.0f, kBarrierHeight * 0.5f, half}, look.barrier);
  // Arriving along +z and leaving along +x gives a cross product with y = 1, so this barrier goes
  // to the pad's -x side and the exit stays open.
  solid(scene, pad, "BarrierOutside", sideSize, {-turnsRight * half, kBarrierHeight * 0.5f, 0.0f},
        look.barrier);
  // A made-up run of 0.1 m gives a count of 1, so a single pillar stands practically under the
  // pad's middle.
  pillars(scene, holder, at(node), at(node) + Vec3{0.1f, 0.0f, 0.0f}, kSlab, look);
  fallZone(scene, holder, at(node) - d1 * (size * 0.5f), at(node) + d1 * (size * 0.5f));
}

}  // namespace

// Gathers the surfaces that do not depend on a piece's length. The barrier here is painted with
// one repeat, for the sides of a turn pad; barriers along decks get theirs from alongSurface().
StuntLook stuntLook(const Color& trackColour, const Color& gateColour) {
  StuntLook look;
  look.pad = plainSurface("StuntPad", Color{0.24f, 0.24f, 0.26f, 1.0f});
  look.kicker = picturedSurface("StuntKicker", kickerTexture());
  look.barrier = picturedSurface("StuntBarrier", barrierTexture(1));
  look.fascia = plainSurface("StuntFascia", trackColour);
  look.pillar = plainSurface("StuntPillar", Color{0.62f, 0.62f, 0.6f, 1.0f});
  look.chequer = picturedSurface("StuntChequer", chequerTexture());
  look.hazard = picturedSurface("StuntHazard", hazardTexture());
  look.gold = plainSurface("StuntCoin", Color{1.0f, 0.8f, 0.15f, 1.0f});
  look.gold->setFloat("_Emission", 0.35f);
  look.gateGlow = plainSurface("StuntGate", gateColour);
  look.gateGlow->setFloat("_Emission", 0.6f);
  look.gateGlow->setFloat(platform::kGlowProperty, 1.0f);
  look.ball = plainSurface("StuntBall", Color{0.18f, 0.18f, 0.2f, 1.0f});
  look.steel = plainSurface("StuntSteel", Color{0.45f, 0.48f, 0.52f, 1.0f});
  return look;
}

// Gaps and ground stretches contribute their points too, so the driving line runs unbroken across
// jumps and streets.
StuntPath stuntPath(const std::vector<StuntNode>& nodes) {
  std::vector<Vec3> points;
  for (const StuntNode& node : nodes) points.push_back(at(node));
  return StuntPath(std::move(points));
}

// The first point is only a start, so its own piece kind is not built. With fewer than two points
// the result is an empty "Track" object. Both loops must take their sizes from turnPadSize(), or
// pads and trimmed pieces would overlap or leave holes.
void buildStuntTrack(platform::Scene& scene, GameObject& parent,
                     const std::vector<StuntNode>& nodes, const StuntLook& look) {
  GameObject& holder = scene.createObject("Track", &parent);
  for (std::size_t i = 1; i < nodes.size(); ++i)
    piece(scene, holder, nodes[i - 1], nodes[i], turnPadSize(nodes, i - 1) * 0.5f,
          turnPadSize(nodes, i) * 0.5f, static_cast<int>(i), look);
  for (std::size_t i = 1; i + 1 < nodes.size(); ++i)
    if (const float size = turnPadSize(nodes, i); size > 0.0f)
      turnPad(scene, holder, nodes[i - 1], nodes[i], nodes[i + 1], size, static_cast<int>(i), look);
}

}  // namespace vondra::scenes
