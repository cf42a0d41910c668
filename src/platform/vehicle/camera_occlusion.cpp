#include "platform/vehicle/camera_occlusion.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_bounds.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vondra::platform {

namespace {

// A ray goes on this far past the far side of what it looked past, so it starts outside it.
constexpr float kStepOut = 0.02f;

bool partOf(const GameObject& object, const GameObject& root) {
  for (const GameObject* at = &object; at != nullptr; at = at->parent())
    if (at == &root) return true;
  return false;
}

bool ofTheCar(const Collider& collider, const GameObject& car) {
  if (partOf(collider.gameObject(), car)) return true;
  const Rigidbody* body = collider.attachedRigidbody();
  return body != nullptr && &body->gameObject() == &car;
}

// The metres along the ray (`origin`, unit `direction`) at which it leaves `box`; 0 when it
// does not cross it ahead.
float exitAlong(const WorldBox& box, const Vec3& origin, const Vec3& direction) {
  float leave = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const float d = direction[axis];
    if (std::abs(d) < 1e-6f) continue;
    const float t = ((d > 0.0f ? box.max[axis] : box.min[axis]) - origin[axis]) / d;
    leave = std::min(leave, t);
  }
  return std::isfinite(leave) ? std::max(leave, 0.0f) : 0.0f;
}

}  // namespace

bool thinProp(const Collider& collider, float limit) {
  const WorldBox box = worldBounds(collider);
  return box.max.x - box.min.x < limit && box.max.z - box.min.z < limit;
}

std::optional<float> firstBlocker(const Physics& physics, const Vec3& pivot, const Vec3& eye,
                                  const GameObject& car, const OcclusionRules& rules) {
  const Vec3 line = eye - pivot;
  const float length = glm::length(line);
  if (!(length > 1e-3f) || !std::isfinite(length)) return std::nullopt;
  const Vec3 direction = line / length;
  float from = 0.0f;
  for (int looked = 0; looked <= rules.maxLookPast; ++looked) {
    const auto hit = physics.raycast(pivot + direction * from, direction, length - from);
    if (!hit) return std::nullopt;
    const float at = from + hit->distance;
    const Collider* collider = hit->collider;
    const bool lookPast =
        collider != nullptr && (ofTheCar(*collider, car) || thinProp(*collider, rules.thinLimit));
    if (!lookPast) return at;
    // On past its far side; a ray that starts inside a shape may find it again, or not.
    const Vec3 origin = pivot + direction * from;
    from = std::max(exitAlong(worldBounds(*collider), origin, direction), at) + kStepOut;
    if (from >= length) return std::nullopt;
  }
  // More thin things in a row than any street holds: treat the line as blocked where it gave up.
  return from;
}

Vec3 unoccludedEye(const Physics& physics, const Vec3& pivot, const Vec3& eye,
                   const GameObject& car, const OcclusionRules& rules) {
  const auto blocked = firstBlocker(physics, pivot, eye, car, rules);
  if (!blocked) return eye;
  const Vec3 line = eye - pivot;
  const float length = glm::length(line);
  const float keep = std::clamp(*blocked - rules.margin, std::min(rules.closest, length), length);
  return pivot + line / length * keep;
}

}  // namespace vondra::platform
