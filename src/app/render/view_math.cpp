/*
 * Builds the matrices that take a unit mesh to the world, to the eye and to clip space, and a
 * sphere around the placed mesh. Points pass through instanceMatrix(), viewMatrix() and
 * projectionMatrix() in that order. instanceBounds() needs only the first of these.
 */
#include "app/render/view_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace vondra::app {

glm::mat4 viewMatrix(const platform::Vec3& position, const platform::Quat& rotation) {
  const glm::mat4 eyeToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  // The flip comes after the inverse, so a point 5 ahead of the eye on its +z ends at z = -5.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(eyeToWorld);
}

glm::mat4 projectionMatrix(float fieldOfView, float aspect, float nearClip, float farClip) {
  // Finiteness is tested first because a NaN would pass through clamp unchanged.
  const float fov = std::clamp(std::isfinite(fieldOfView) ? fieldOfView : 60.0f, 1.0f, 179.0f);
  const float safeAspect = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;
  const float safeNear = std::isfinite(nearClip) && nearClip > 0.001f ? nearClip : 0.001f;
  const float safeFar =
      std::isfinite(farClip) && farClip > safeNear * 1.001f ? farClip : safeNear * 1000.0f;
  return glm::perspective(glm::radians(fov), safeAspect, safeNear, safeFar);
}

glm::mat4 instanceMatrix(const glm::mat4& localToWorld, platform::MeshRenderer::Shape shape,
                         const platform::Vec3& size) {
  using Shape = platform::MeshRenderer::Shape;
  platform::Vec3 scale = size;
  if (shape == Shape::Plane) scale.y = 1.0f;
  if (shape == Shape::Quad) scale.z = 1.0f;
  return localToWorld * glm::scale(glm::mat4(1.0f), scale);
}

BoundingSphere instanceBounds(const glm::mat4& instance) {
  // The farthest corner of the placed unit cube (its axes may be sheared by a parent's scale).
  const glm::vec3 x(instance[0]);
  const glm::vec3 y(instance[1]);
  const glm::vec3 z(instance[2]);
  float longest = 0.0f;
  // Opposite corners are equally far, so four of the eight do. The axes are full edges, hence the
  // half: a cube of size 1 gives 0.866.
  for (const glm::vec3& corner : {x + y + z, x + y - z, x - y + z, x - y - z})
    longest = std::max(longest, glm::dot(corner, corner));
  return {glm::vec3(instance[3]), 0.5f * std::sqrt(longest)};
}

}  // namespace vondra::app
