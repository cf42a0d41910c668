#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vondra::platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Color = glm::vec4;  // r, g, b, a in 0..1

inline Quat identityRotation() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}
// Rotation from Euler angles in degrees (x, then y, then z).
Quat eulerDegrees(float x, float y, float z);
Vec3 toEulerDegrees(const Quat& q);

}  // namespace vondra::platform
