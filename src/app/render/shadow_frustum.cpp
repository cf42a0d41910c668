/*
 * Builds the orthographic box a directional light sees and the matrices that read its depth map.
 * The light's eye stays at the world origin, so the turn depends on direction alone and the focus
 * only slides the box. shadowTextureMatrix() takes shadowViewProjection()'s result to 0..1, and
 * linkShadowMaps() relates two such texture matrices.
 */
#include "app/render/shadow_frustum.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace vondra::app {

glm::mat4 shadowViewProjection(const platform::Vec3& lightDirection, const ShadowVolume& volume) {
  const float length = glm::length(lightDirection);
  const glm::vec3 direction =
      length > 0.0f ? lightDirection / length : glm::vec3(0.0f, -1.0f, 0.0f);
  // Any up works that is not along the light.
  const glm::vec3 up =
      std::abs(direction.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), direction, up);
  const glm::vec3 focus = glm::vec3(turn * glm::vec4(volume.focus, 1.0f));

  const float radius = std::max(volume.radius, 0.01f);
  // With radius 40 and a 2048 map a texel is 80 / 2048 = 0.0390625, so a focus.x of 1.0 (25.6
  // texels) snaps to 26 texels, 1.015625.
  const float texel = 2.0f * radius / static_cast<float>(std::max(volume.mapSize, 1));
  const float x = std::round(focus.x / texel) * texel;
  const float y = std::round(focus.y / texel) * texel;
  // The light looks along -z of `turn`: nearer the light is higher z.
  const glm::mat4 box = glm::ortho(x - radius, x + radius, y - radius, y + radius,
                                   -(focus.z + volume.towardLight), -(focus.z - volume.behind));
  return box * turn;
}

glm::mat4 shadowTextureMatrix(const glm::mat4& lightViewProjection) {
  return glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
         glm::scale(glm::mat4(1.0f), glm::vec3(0.5f)) * lightViewProjection;
}

ShadowMapLink linkShadowMaps(const glm::mat4& fromTexture, const glm::mat4& toTexture) {
  // The shared turn cancels out, leaving only the diagonal and the last column.
  const glm::mat4 link = toTexture * glm::inverse(fromTexture);
  return {glm::vec3(link[0][0], link[1][1], link[2][2]), glm::vec3(link[3])};
}

platform::Vec3 shadowFocus(const platform::Vec3& cameraPosition,
                           const platform::Vec3& cameraForward, float radius) {
  return cameraPosition + cameraForward * radius;
}

}  // namespace vondra::app
