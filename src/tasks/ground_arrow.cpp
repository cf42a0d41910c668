/*
 * Each late update takes the parent's heading and the direction behind the car, flattens both, and
 * builds from them a world rotation for the arrow. Without a parent, a car or a usable direction,
 * the arrow keeps its last rotation.
 */
#include "tasks/ground_arrow.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace vondra {

using platform::Vec3;

namespace {
constexpr float kTiny = 1e-6f;

bool level(Vec3 v, Vec3& out) {
  v.y = 0.0f;
  // A vector pointing straight up or down has no heading left, and normalizing it would divide by
  // zero.
  if (glm::length(v) <= kTiny) return false;
  out = glm::normalize(v);
  return true;
}
}  // namespace

const platform::TypeInfo& GroundArrow::staticType() {
  using G = GroundArrow;
  static const platform::TypeInfo type = platform::TypeBuilder<G>("GroundArrow")
                                             .field("car", &G::car)
                                             .scalar("tilt", &G::tilt)
                                             .build();
  return type;
}

bool groundArrowRotation(const Vec3& direction, const Vec3& viewerSide, float tiltDegrees,
                         platform::Quat& out) {
  Vec3 ahead{0.0f};
  Vec3 viewer{0.0f};
  if (!level(direction, ahead) || !level(viewerSide, viewer)) return false;
  // The rise below divides by the cosine of this angle, so the tilt must stay under 90 degrees.
  const float tilt = glm::radians(tiltDegrees);
  const Vec3 face =
      glm::normalize(Vec3{0.0f, 1.0f, 0.0f} * std::cos(tilt) + viewer * std::sin(tilt));
  // The point lies in the tipped face straight over the level direction, so seen from above
  // it points exactly the way to go.
  const float rise = -glm::dot(ahead, face) / std::cos(tilt);
  // With the viewer straight behind and a tilt of 35 degrees, rise is tan 35, about 0.70; for an
  // arrow pointing sideways it is 0.
  const Vec3 forward = glm::normalize(ahead + Vec3{0.0f, rise, 0.0f});
  const Vec3 right = glm::cross(face, forward);
  out = glm::normalize(glm::quat_cast(glm::mat3(right, face, forward)));
  return true;
}

void GroundArrow::onLateUpdate() {
  const platform::Transform* holder = transform().parent();
  if (holder == nullptr || car == nullptr) return;
  platform::Quat turn;
  if (groundArrowRotation(holder->forward(), -car->transform().forward(), tilt, turn))
    transform().setRotation(turn);
}

}  // namespace vondra
