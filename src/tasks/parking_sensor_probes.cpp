#include "tasks/parking_sensor_probes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vondra {

using platform::Vec3;

namespace {

// The outermost probes sit this share of the half width in from the body's side and turn this
// many degrees outwards, so a post at a corner is heard before the corner touches it.
constexpr float kSpread = 0.85f;
constexpr float kCornerFanDegrees = 25.0f;
// A surface whose normal points up more than this is ground a car drives on, not an obstacle.
constexpr float kGroundNormalY = 0.6f;
// Rays start this far proud of the bumper, outside the body's own box.
constexpr float kProud = 0.02f;
constexpr int kMaxLookPast = 3;

bool ofTheCar(const platform::Collider& collider, const platform::Rigidbody* carBody) {
  return carBody != nullptr && collider.attachedRigidbody() == carBody;
}

}  // namespace

ProbeRay probeRay(const platform::BoxCollider& body, SensorSide side, int index) {
  const float along = side == SensorSide::Front ? 1.0f : -1.0f;
  const Vec3 half = body.size * 0.5f;
  // -1 at the left, +1 at the right (seen from the driver's seat).
  const float across =
      kProbesPerSide > 1 ? -1.0f + 2.0f * static_cast<float>(index) / (kProbesPerSide - 1) : 0.0f;
  ProbeRay ray;
  ray.origin = Vec3{body.center.x + across * half.x * kSpread, kProbeHeight,
                    body.center.z + along * (half.z + kProud)};
  // Only the corner probes fan out; the inner ones look straight ahead.
  const float fan = std::abs(across) > 0.99f ? glm::radians(kCornerFanDegrees) * across : 0.0f;
  ray.direction = Vec3{std::sin(fan), 0.0f, along * std::cos(fan)};
  return ray;
}

std::optional<float> probeGap(const platform::Physics& physics, const platform::BoxCollider& body,
                              SensorSide side) {
  const glm::mat4 toWorld = body.gameObject().transform().localToWorld();
  const platform::Rigidbody* carBody = body.attachedRigidbody();
  std::optional<float> nearest;
  for (int index = 0; index < kProbesPerSide; ++index) {
    const ProbeRay local = probeRay(body, side, index);
    const Vec3 origin{toWorld * glm::vec4(local.origin, 1.0f)};
    const Vec3 direction = glm::normalize(Vec3{toWorld * glm::vec4(local.direction, 0.0f)});
    float from = 0.0f;
    for (int looked = 0; looked <= kMaxLookPast && from < kProbeRange; ++looked) {
      const auto hit = physics.raycast(origin + direction * from, direction, kProbeRange - from);
      if (!hit) break;
      const float at = from + hit->distance;
      // The road rising ahead ends the ray: what lies beyond is out of its sight anyway.
      if (hit->normal.y > kGroundNormalY) break;
      if (hit->collider != nullptr && !ofTheCar(*hit->collider, carBody)) {
        nearest = std::min(nearest.value_or(at), at);
        break;
      }
      from = at + 0.05f;
    }
  }
  return nearest;
}

}  // namespace vondra
