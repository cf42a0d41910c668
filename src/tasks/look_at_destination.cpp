#include "tasks/look_at_destination.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace vondra {

namespace {
const platform::Vec3 kUp{0.0f, 1.0f, 0.0f};
// Below this the direction (or its level part) has no meaningful heading.
constexpr float kTiny = 1e-6f;
}  // namespace

const platform::TypeInfo& LookAtDestination::staticType() {
  using L = LookAtDestination;
  static const platform::TypeInfo type =
      platform::TypeBuilder<L>("LookAtDestination").field("checkPoints", &L::checkPoints).build();
  return type;
}

void LookAtDestination::onUpdate() {
  checkPoints = engine().findWithTag("Target");
  if (checkPoints == nullptr) return;
  const platform::Vec3 toTarget = checkPoints->transform().position() - transform().position();
  // On top of the arrow, or straight above or below it: no direction keeps up upright, so the
  // arrow keeps the one it has rather than take a rotation of NaNs.
  if (glm::length(toTarget) <= kTiny ||
      glm::length(glm::cross(kUp, glm::normalize(toTarget))) <= kTiny)
    return;
  transform().setRotation(glm::quatLookAtLH(glm::normalize(toTarget), kUp));
}

}  // namespace vondra
