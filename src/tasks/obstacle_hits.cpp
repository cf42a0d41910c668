/*
 * Turns repeated contacts with one obstacle into a single hit. struck() adds a handle to the held
 * list on first contact and refuses that object while it stays listed. forgetLeft() drops entries
 * once the car's box is clear of theirs, after which the next contact counts anew.
 */
#include "tasks/obstacle_hits.h"

#include <algorithm>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_bounds.h"

namespace vondra {

using platform::GameObject;
using platform::WorldBox;

namespace {

// The box round the solid colliders of `object` and its children (wheels are cast rays, not
// shapes); none: nothing.
std::optional<WorldBox> solidBounds(const GameObject& object) {
  std::optional<WorldBox> box;
  for (const platform::Collider* collider : object.getComponentsInChildren<platform::Collider>()) {
    if (collider->isTrigger || collider->shape == platform::Collider::Shape::Wheel ||
        !collider->enabled())
      continue;
    const WorldBox own = platform::worldBounds(*collider);
    box = box ? box->joined(own) : own;
  }
  return box;
}

}  // namespace

bool ObstacleHits::struck(GameObject& obstacle) {
  const bool holding = std::any_of(struck_.begin(), struck_.end(),
                                   [&](const auto& held) { return held.get() == &obstacle; });
  if (holding) return false;
  struck_.push_back(obstacle.handle());
  return true;
}

void ObstacleHits::forgetLeft(const GameObject& car) {
  if (struck_.empty()) return;
  const std::optional<WorldBox> carBox = solidBounds(car);
  std::erase_if(struck_, [&](const platform::Handle<GameObject>& held) {
    const GameObject* obstacle = held.get();
    // A car with no solid colliders has no box to measure from, so every held obstacle is let go.
    if (obstacle == nullptr || !obstacle->activeInHierarchy() || !carBox) return true;
    const WorldBox near = carBox->grown(ObstacleHits::kLeftDistance);
    const std::optional<WorldBox> box = solidBounds(*obstacle);
    const platform::Vec3 at = obstacle->transform().position();
    // An obstacle with no solid colliders is tested as a zero-size box at its position, so it can
    // still be held until the car moves off.
    return !near.overlaps(box ? *box : WorldBox{at, at});
  });
}

}  // namespace vondra
