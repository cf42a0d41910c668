/*
 * Keeps the minimap's icons in step with the overhead camera's picture. onUpdate() picks the car
 * to follow, and onLateUpdate() turns world positions into map positions with minimapPoint() and
 * sets the icons with placeIcon(). The view choice is held in view_ and reaches the frame, lens,
 * camera and buttons only through apply(), which has to run after a change. A hidden frame stops
 * both updates.
 */
#include "scenes/wayfinding/minimap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "garage/mpcamera.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/wayfinding/destination_beacon.h"
#include "state/stored_keys.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {
// Icons keep this far inside the frame's edge (a share of its half-width): the destination
// waits there when it is off the map; an opponent further out is not shown.
constexpr float kRim = 0.84f;
constexpr float kOpponentReach = 0.92f;
const platform::Color kChoice{0.15f, 0.45f, 0.8f, 1.0f};
const platform::Color kChosen{0.95f, 0.6f, 0.1f, 1.0f};

// Radians from +z towards +x, the same measure that minimapPoint() takes as its map heading.
float headingOf(const platform::Transform& car) {
  const Vec3 forward = car.forward();
  return std::atan2(forward.x, forward.z);
}

// Turns a map point of -1 .. 1 into an offset from the frame's centre. The y is negated because it
// grows upwards on the map and downwards in the layout: (0.5, 0.5) on a 160 map becomes (40, -40).
void placeIcon(GameObject& icon, Vec2 point, Vec2 size, float turnDegrees) {
  auto* rect = icon.getComponent<platform::UiRect>();
  if (rect != nullptr) rect->position = {point.x * size.x * 0.5f, -point.y * size.y * 0.5f};
  icon.transform().setLocalEulerAngles(Vec3{0.0f, 0.0f, turnDegrees});
}
}  // namespace

const platform::TypeInfo& Minimap::staticType() {
  using M = Minimap;
  static const platform::TypeInfo type = platform::TypeBuilder<M>("Minimap")
                                             .op("HeadingUp", &M::HeadingUp)
                                             .op("NorthUp", &M::NorthUp)
                                             .op("MapOff", &M::MapOff)
                                             .field("frame", &M::frame)
                                             .field("playerIcon", &M::playerIcon)
                                             .field("destinationIcon", &M::destinationIcon)
                                             .field("opponents", &M::opponents)
                                             .field("opponentIcons", &M::opponentIcons)
                                             .build();
  return type;
}

std::string_view minimapViewName(Minimap::View view) {
  switch (view) {
    case Minimap::View::NorthUp:
      return "North";
    case Minimap::View::Off:
      return "Off";
    case Minimap::View::HeadingUp:
      break;
  }
  return "Heading";
}

// Must match the texts of minimapViewName(). An empty or unknown text falls back to HeadingUp, so
// a first run with nothing stored works.
Minimap::View minimapViewNamed(std::string_view name) {
  if (name == "North") return Minimap::View::NorthUp;
  if (name == "Off") return Minimap::View::Off;
  return Minimap::View::HeadingUp;
}

// With the heading at 90 degrees (+x), a point 10 m away along +x gives up = 10 and right = 0:
// what lies ahead is at the top. The result is not limited to the map, and callers decide what to
// do beyond 1.
Vec2 minimapPoint(const Vec3& world, const Vec3& centre, float mapHeading, float halfExtent) {
  const float dx = world.x - centre.x;
  const float dz = world.z - centre.z;
  // The map's up is the heading laid on the ground, its right a quarter turn clockwise of it.
  const float up = dx * std::sin(mapHeading) + dz * std::cos(mapHeading);
  const float right = dx * std::cos(mapHeading) - dz * std::sin(mapHeading);
  const float extent = std::max(halfExtent, 1e-3f);
  return {right / extent, up / extent};
}

// Scales both coordinates by the same factor: (2, 1) with a limit of 0.84 becomes (0.84, 0.42). A
// point at the centre is returned before any division by zero.
Vec2 keptOnMap(Vec2 point, float limit) {
  const float far = std::max(std::abs(point.x), std::abs(point.y));
  return far > limit ? point * (limit / far) : point;
}

void Minimap::onStart() {
  if (engine().hasSettings())
    view_ = minimapViewNamed(engine().settings().getString(std::string(keys::Minimap), ""));
  apply();
}

void Minimap::choose(View view) {
  view_ = view;
  if (engine().hasSettings())
    engine().settings().setString(std::string(keys::Minimap), std::string(minimapViewName(view)));
  apply();
}

// Brings what is shown into line with view_. Buttons are matched by index, so choiceFaces must be
// in the order of View.
void Minimap::apply() {
  for (std::size_t i = 0; i < choiceFaces.size(); ++i)
    if (choiceFaces[i] != nullptr)
      choiceFaces[i]->color = i == static_cast<std::size_t>(view_) ? kChosen : kChoice;
  const bool shown = view_ != View::Off && engine().drawsFrames();
  if (frame != nullptr && frame->activeSelf() != shown) frame->setActive(shown);
  if (lens != nullptr) lens->setEnabled(shown);
  if (overhead != nullptr) {
    overhead->setEnabled(shown);
    overhead->northUp = view_ == View::NorthUp;
  }
}

// Returns the beacon itself, which stands where the destination is. Beacons with their light off
// are skipped, and of several lit ones the first found wins.
GameObject* Minimap::destination() const {
  for (DestinationBeacon* beacon : engine().componentsOf<DestinationBeacon>())
    if (beacon->gameObject().activeInHierarchy() && beacon->light != nullptr &&
        beacon->light->activeInHierarchy())
      return &beacon->gameObject();
  return nullptr;
}

void Minimap::onUpdate() {
  if (overhead == nullptr || frame == nullptr || !frame->activeSelf()) return;
  // Whichever car the level shows is the one the map follows.
  overhead->palyer = engine().findWithTag("Player");
}

// Uses the car that onUpdate() stored on the camera. With no car found it returns early and the
// icons stay as they were.
void Minimap::onLateUpdate() {
  if (overhead == nullptr || lens == nullptr || frame == nullptr || !frame->activeSelf()) return;
  GameObject* car = overhead->palyer;
  if (car == nullptr) return;
  const platform::Transform& body = car->transform();
  const Vec3 centre = body.position();
  const float carHeading = headingOf(body);
  const float mapHeading = overhead->northUp ? 0.0f : carHeading;
  // What the lens sees at the ground, from its height over the car.
  const float halfExtent = mpcamera::kHeight * std::tan(glm::radians(lens->fieldOfView) * 0.5f);
  // The car is always at the centre, so only its turn changes: 0 when the map turns with it, -90
  // when it faces +x on a north-up map.
  if (playerIcon != nullptr)
    placeIcon(*playerIcon, {0.0f, 0.0f}, size, glm::degrees(mapHeading - carHeading));
  if (destinationIcon != nullptr) {
    GameObject* goal = destination();
    if (destinationIcon->activeSelf() != (goal != nullptr))
      destinationIcon->setActive(goal != nullptr);
    if (goal != nullptr)
      placeIcon(
          *destinationIcon,
          keptOnMap(minimapPoint(goal->transform().position(), centre, mapHeading, halfExtent),
                    kRim),
          size, 0.0f);
  }
  for (std::size_t i = 0; i < opponentIcons.size(); ++i) {
    GameObject* icon = opponentIcons[i];
    if (icon == nullptr) continue;
    // Icons and opponents pair up by index. An icon with no car, or with an inactive one, ends up
    // hidden.
    GameObject* other = i < opponents.size() ? opponents[i] : nullptr;
    Vec2 at{0.0f};
    bool near = false;
    if (other != nullptr && other->activeInHierarchy()) {
      at = minimapPoint(other->transform().position(), centre, mapHeading, halfExtent);
      // Tested on the larger coordinate because the map is square: with 55 m to an edge, a car
      // shows up to about 50 m away along either axis.
      near = std::max(std::abs(at.x), std::abs(at.y)) <= kOpponentReach;
    }
    if (icon->activeSelf() != near) icon->setActive(near);
    if (near) placeIcon(*icon, at, size, 0.0f);
  }
}

}  // namespace vondra::scenes
