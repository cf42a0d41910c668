#pragma once

#include <glm/glm.hpp>

#include "platform/core/math.h"

namespace vondra::app {

// The volume a directional light's shadow map covers: a square of `radius` around `focus`
// seen along the light, reaching `towardLight` metres up the light (tall casters outside the
// square still throw their shadows in) and `behind` metres past the focus. Its centre snaps to
// whole texels of a `mapSize` map, so shadow edges hold still while the camera moves.
struct ShadowVolume {
  platform::Vec3 focus{0.0f};
  float radius = 40.0f;
  float towardLight = 240.0f;
  float behind = 80.0f;
  int mapSize = 2048;
};

glm::mat4 shadowViewProjection(const platform::Vec3& lightDirection, const ShadowVolume& volume);

// From a light's clip space to a shadow map's 0..1 texture and depth range.
glm::mat4 shadowTextureMatrix(const glm::mat4& lightViewProjection);

// Where a point at `coordinates` in one shadow map (0..1 texture and depth range) lies in
// another map of the same light: both look along it, so it is a scale and an offset per axis.
struct ShadowMapLink {
  glm::vec3 scale{1.0f};
  glm::vec3 offset{0.0f};
};
ShadowMapLink linkShadowMaps(const glm::mat4& fromTexture, const glm::mat4& toTexture);

// The centre of the shadowed region for a camera: `radius` ahead of it, so the square holds
// the camera and the ground it looks at up to twice that far.
platform::Vec3 shadowFocus(const platform::Vec3& cameraPosition,
                           const platform::Vec3& cameraForward, float radius);

}  // namespace vondra::app
