#include "scenes/race/race_wayfinding.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <string>

#include "platform/render/glow.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/race/race_course.h"
#include "scenes/race/race_guide.h"
#include "scenes/wayfinding/destination_beacon.h"
#include "scenes/wayfinding/guide_destination.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

constexpr float kBoardWidth = 5.4f;
constexpr float kBoardHeight = 1.3f;
constexpr float kBoardLift = 1.0f;    // from the kerb to the board's lower edge
constexpr float kBehindKerb = 1.4f;   // metres past the far kerb
constexpr float kStraightOn = 0.99f;  // legs this alike are no turn
constexpr int kChevrons = 3;
const Color kBoardRed{0.86f, 0.08f, 0.06f, 1.0f};
const Color kChevronWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kPostGrey{0.35f, 0.36f, 0.38f, 1.0f};

// ---- Building ----

// White chevrons on red, pointing right (towards larger x of the picture) or left.
std::shared_ptr<platform::Texture> chevronTexture(bool right) {
  constexpr int kWidth = 96;
  constexpr int kHeight = 32;
  return paintedTexture(kWidth, kHeight, [right](int x, int y) {
    const float cell = static_cast<float>(kWidth) / kChevrons;
    float u = std::fmod(static_cast<float>(x) + 0.5f, cell) / cell;  // 0..1 across one chevron
    if (!right) u = 1.0f - u;
    const float v = std::abs((static_cast<float>(y) + 0.5f) / kHeight - 0.5f);  // 0 mid, 0.5 edge
    // A ">" whose point lies at u = 0.75 in the middle row and whose arms reach back to u = 0.3.
    const float edge = 0.75f - v * 0.9f;
    const bool inChevron = u <= edge && u >= edge - 0.28f && v < 0.42f;
    return inChevron ? kChevronWhite : kBoardRed;
  });
}

void chevronBoard(platform::Scene& scene, GameObject& holder, const Vec3& at, const Vec3& facing,
                  const std::shared_ptr<platform::Material>& face,
                  const std::shared_ptr<platform::Material>& post, int n) {
  GameObject& board = scene.createObject("ChevronBoard" + std::to_string(n), &holder);
  board.transform().localPosition = at;
  board.transform().localRotation = headingRotation(glm::degrees(std::atan2(facing.x, facing.z)));
  const float middle = kBoardLift + kBoardHeight * 0.5f;
  shapeObject(scene, &board, "Back", Shape::Box, {kBoardWidth + 0.2f, kBoardHeight + 0.2f, 0.08f},
              {0.0f, middle, -0.06f}, post);
  shapeObject(scene, &board, "Face", Shape::Quad, {kBoardWidth, kBoardHeight, 1.0f},
              {0.0f, middle, 0.0f}, face);
  for (float side : {-1.0f, 1.0f})
    shapeObject(scene, &board, side < 0.0f ? "PostL" : "PostR", Shape::Box,
                {0.14f, kBoardLift + 0.1f, 0.14f},
                {side * kBoardWidth * 0.35f, kBoardLift * 0.5f, -0.1f}, post);
}

void buildChevrons(platform::Scene& scene, GameObject& content, const RaceCourse& course,
                   float roadHalfWidth) {
  GameObject& holder = scene.createObject("TurnChevrons", &content);
  auto post = plainSurface("ChevronPost", kPostGrey);
  // Lit boards read at night as a real road's reflective chevrons do.
  auto rightFace = platform::glowing(picturedSurface("ChevronRight", chevronTexture(true)), 0.5f);
  auto leftFace = platform::glowing(picturedSurface("ChevronLeft", chevronTexture(false)), 0.5f);
  int n = 0;
  for (std::size_t k = 1; k + 1 < course.junctions.size(); ++k) {
    const Vec3 in = course.legDirection(k - 1);
    const Vec3 out = course.legDirection(k);
    if (glm::dot(in, out) > kStraightOn) continue;
    const Vec3 at = course.junctions[k] + in * (roadHalfWidth + kBehindKerb);
    chevronBoard(scene, holder, at, -in, turnsRight(in, out) ? rightFace : leftFace, post, ++n);
  }
}

}  // namespace

bool turnsRight(const Vec3& in, const Vec3& out) {
  // A driver facing `in` has its right at (in.z, -in.x), as the city's lanes keep right.
  const Vec3 right{in.z, 0.0f, -in.x};
  return glm::dot(out, right) > 0.0f;
}

void addRaceWayfinding(platform::Scene& scene, GameObject& content, RaceGuide& guide,
                       const RaceCourse& course, float roadHalfWidth) {
  GuideDestination& destination = addGuideDestination(scene, content, guide);
  // Before the start the arrow already shows the way to the first turn.
  if (!guide.line.empty() && guide.line.front() != nullptr)
    destination.target->transform().localPosition = guide.line.front()->transform().localPosition;
  GameObject* finish = guide.line.empty() ? nullptr : guide.line.back();
  addDestinationBeacon(
      scene, content, [finish] { return finish; }, kBeaconColour);
  buildChevrons(scene, content, course, roadHalfWidth);
}

}  // namespace vondra::scenes
