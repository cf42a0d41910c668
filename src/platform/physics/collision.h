#pragma once

#include "platform/core/math.h"

namespace vondra::platform {

class Collider;
class GameObject;
class Rigidbody;

// What a solid collision tells one side about the OTHER side.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;  // the other collider's object
  Rigidbody* rigidbody = nullptr;    // the other collider's body; null if it has none
  // The other side's velocity minus this side's (a side without a body stands still).
  Vec3 relativeVelocity{0.0f};
};

}  // namespace vondra::platform
