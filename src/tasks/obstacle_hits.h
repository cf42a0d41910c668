#pragma once

#include <vector>

#include "platform/core/handle.h"

namespace vondra::platform {
class GameObject;
}

namespace vondra {

// The obstacles a car is in collision with, so that one collision with one object is one hit:
// the physics reports a contact per pair of colliders (a car body of two boxes strikes a block
// twice at once) and again when a crash bounces, and none of those is a new hit until the car
// has left the object, that is until no solid collider of the car is within kLeftDistance of it.
class ObstacleHits {
 public:
  static constexpr float kLeftDistance = 0.5f;

  // A collision of the car with `obstacle`: true when it is a new hit, false when the car is
  // still in a collision with it.
  bool struck(platform::GameObject& obstacle);
  // Forgets the obstacles `car` has left (and those gone or hidden); once a frame.
  void forgetLeft(const platform::GameObject& car);
  std::size_t held() const { return struck_.size(); }

 private:
  std::vector<platform::Handle<platform::GameObject>> struck_;
};

}  // namespace vondra
