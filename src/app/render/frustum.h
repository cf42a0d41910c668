#pragma once

#include <array>
#include <glm/glm.hpp>

namespace vondra::app {

// The six planes of a clip-space volume (perspective or orthographic), each as (normal, d)
// with the inside where dot(normal, p) + d >= 0.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& viewProjection);

  bool intersectsSphere(const glm::vec3& centre, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_;
};

}  // namespace vondra::app
