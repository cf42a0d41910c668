#pragma once

#include <optional>

#include "platform/core/math.h"

namespace vondra::platform {

class Collider;
class GameObject;
class Physics;

// A prop the follow camera may look past: a collider whose footprint on the ground fits within
// `limit` metres both ways (a lamp post, a tree's trunk, a bollard). A fence, a wall, a parked
// car or a building is longer than that one way at least, and so is solid to the camera.
bool thinProp(const Collider& collider, float limit);

// How a follow camera keeps its car in view.
struct OcclusionRules {
  float thinLimit = 0.8f;  // metres: props thinner than this both ways are looked past
  float margin = 0.35f;    // metres the eye stays in front of what it was pulled in by
  float closest = 1.0f;    // metres from the pivot the eye is never pulled nearer than
  int maxLookPast = 8;     // props and the car's own parts looked past on one ray, at most
};

// The first solid thing on the line from `pivot` (a point on `car`) to `eye`, looked past the
// car's own colliders and thin props: the metres from `pivot` to it, or nothing when the line
// is clear. Reads the physics world only.
std::optional<float> firstBlocker(const Physics& physics, const Vec3& pivot, const Vec3& eye,
                                  const GameObject& car, const OcclusionRules& rules);

// `eye` pulled along the line towards `pivot` to stand `margin` in front of the first blocker,
// or `eye` itself when the line is clear.
Vec3 unoccludedEye(const Physics& physics, const Vec3& pivot, const Vec3& eye,
                   const GameObject& car, const OcclusionRules& rules);

}  // namespace vondra::platform
