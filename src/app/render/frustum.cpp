#include "app/render/frustum.h"

namespace vondra::app {

Frustum::Frustum(const glm::mat4& viewProjection) {
  // Rows of the matrix combined: -w <= x, y, z <= w inside the clip volume.
  const glm::mat4 m = glm::transpose(viewProjection);
  planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (glm::vec4& plane : planes_) {
    const float length = glm::length(glm::vec3(plane));
    if (length > 0.0f) plane /= length;
  }
}

bool Frustum::intersectsSphere(const glm::vec3& centre, float radius) const {
  for (const glm::vec4& plane : planes_)
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  return true;
}

}  // namespace vondra::app
