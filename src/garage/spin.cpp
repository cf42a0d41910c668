/*
 * Applies one small local rotation and renormalizes the stored quaternion straight after it.
 */
#include "garage/spin.h"

#include "platform/core/transform.h"

namespace vondra {

void spinLocal(platform::Transform& transform, const platform::Vec3& degrees) {
  transform.rotate(degrees);
  transform.localRotation = glm::normalize(transform.localRotation.value());
}

}  // namespace vondra
