/*
 * Converts between Euler angles in degrees and glm quaternions, whose functions take radians.
 */
#include "platform/core/math.h"

namespace vondra::platform {

Quat eulerDegrees(float x, float y, float z) {
  return Quat(glm::radians(Vec3(x, y, z)));
}

Vec3 toEulerDegrees(const Quat& q) {
  return glm::degrees(glm::eulerAngles(q));
}

}  // namespace vondra::platform
