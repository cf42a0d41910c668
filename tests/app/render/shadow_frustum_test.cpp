/*
 * Checks the matrices that lay a directional light's shadow map over part of the world.
 * shadowViewProjection builds one from the light's direction and a ShadowVolume, which gives the
 * focus, the radius and the map size. shadowTextureMatrix turns the result into texture
 * coordinates, and linkShadowMaps finds the step from one map's coordinates to another's. The
 * tests send world points through these matrices and compare where they land.
 */
#include "app/render/shadow_frustum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vondra::app {
namespace {

using platform::Vec3;

// Divides by w to get from clip space to final coordinates, so w must not be zero.
Vec3 project(const glm::mat4& m, const Vec3& p) {
  const glm::vec4 r = m * glm::vec4(p, 1.0f);
  return Vec3(r) / r.w;
}

// All three axes run from -1 to 1, depth included, and the borders count as inside.
bool inside(const Vec3& ndc) {
  return std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f && std::abs(ndc.z) <= 1.0f;
}

// The direction in which the light travels, so subtracting it goes up towards the light. It has
// unit length, so a factor of 150 means 150 m.
const Vec3 kSunDirection = glm::normalize(Vec3(0.4f, -1.0f, 0.3f));

TEST(ShadowFrustum, HoldsTheSquareAroundTheFocusAndTallCastersUpTheLight) {
  ShadowVolume volume;
  volume.focus = {50, 0, -20};
  volume.radius = 30;
  const glm::mat4 m = shadowViewProjection(kSunDirection, volume);
  EXPECT_TRUE(inside(project(m, volume.focus)));
  for (const Vec3& offset : {Vec3(29, 0, 0), Vec3(-29, 0, 0), Vec3(0, 0, 29), Vec3(0, 0, -29)})
    EXPECT_TRUE(inside(project(m, volume.focus + offset))) << offset.x << "," << offset.z;
  EXPECT_FALSE(inside(project(m, volume.focus + Vec3(80, 0, 0))));
  // A point 150 m up the light still lands in the map, on the focus's texel.
  const Vec3 high = project(m, volume.focus - kSunDirection * 150.0f);
  EXPECT_TRUE(inside(high));
  EXPECT_NEAR(high.x, project(m, volume.focus).x, 1e-4f);
  EXPECT_NEAR(high.y, project(m, volume.focus).y, 1e-4f);
  EXPECT_LT(high.z, project(m, volume.focus).z);  // nearer the light
}

// Both maps look along the same light without perspective, so they differ only in where they sit
// and how much they cover. The point (60, 0, 30) lies outside the near map, and the relation must
// hold there too.
TEST(ShadowFrustum, ANearMapOfTheSameLightIsAScaleAndAnOffsetOfTheFarOne) {
  ShadowVolume far;
  far.focus = {40, 0, 10};
  far.radius = 40;
  far.mapSize = 1024;
  ShadowVolume near = far;
  near.focus = {12, 0, -3};
  near.radius = 12;
  const glm::mat4 farTexture = shadowTextureMatrix(shadowViewProjection(kSunDirection, far));
  const glm::mat4 nearTexture = shadowTextureMatrix(shadowViewProjection(kSunDirection, near));
  const ShadowMapLink link = linkShadowMaps(farTexture, nearTexture);
  for (const Vec3& p : {Vec3(12, 0, -3), Vec3(20, 1, 4), Vec3(-5, 8, -10), Vec3(60, 0, 30)}) {
    const Vec3 viaFar = project(farTexture, p) * link.scale + link.offset;
    const Vec3 direct = project(nearTexture, p);
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(viaFar[axis], direct[axis], 1e-4f) << p.x << "," << p.y << "," << p.z;
  }
  // The near map's focus is its middle; its texels are smaller.
  EXPECT_NEAR(project(nearTexture, near.focus).x, 0.5f, 0.01f);
  // 40 / 12 gives a scale of about 3.33.
  EXPECT_NEAR(link.scale.x, far.radius / near.radius, 1e-3f);
}

TEST(ShadowFrustum, MovesOnlyByWholeTexelsAsTheFocusSlides) {
  ShadowVolume volume;
  volume.radius = 40;
  volume.mapSize = 1024;
  // The map spans 2 units from -1 to 1, so one unit covers 1024 / 2 = 512 texels.
  const float texelsPerNdc = volume.mapSize / 2.0f;
  const Vec3 mark{3, 0, 7};  // a fixed point of the world
  volume.focus = {0, 0, 0};
  const Vec3 before = project(shadowViewProjection(kSunDirection, volume), mark);
  // With twice the radius, 80 m, across 1024 texels, a texel is about 0.08 m. The slides therefore
  // range from a fraction of a texel to many.
  for (float slide : {0.01f, 0.37f, 1.9f, 12.345f}) {
    volume.focus = {slide, 0, slide * 0.5f};
    const Vec3 after = project(shadowViewProjection(kSunDirection, volume), mark);
    const float dx = (after.x - before.x) * texelsPerNdc;
    const float dy = (after.y - before.y) * texelsPerNdc;
    // The shift must be a whole number of texels, zero included. A fraction would make shadow
    // edges shimmer as the camera moves.
    EXPECT_NEAR(dx, std::round(dx), 2e-3f) << slide;
    EXPECT_NEAR(dy, std::round(dy), 2e-3f) << slide;
  }
}

// A light along the vertical is parallel to the usual up vector. Their cross product is zero, and
// normalising it would fill the matrix with values that are not finite.
TEST(ShadowFrustum, WorksForALightStraightDown) {
  ShadowVolume volume;
  volume.focus = {5, 0, 5};
  const glm::mat4 m = shadowViewProjection(Vec3(0, -1, 0), volume);
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(m[column][row]));
  EXPECT_TRUE(inside(project(m, volume.focus + Vec3(0, 20, 0))));
}

// 3 + 40 = 43: the camera sits on the edge of the covered area, which then reaches to z = 83 and
// wastes little behind the viewer.
TEST(ShadowFocus, SitsARadiusAheadOfTheCamera) {
  EXPECT_EQ(shadowFocus({1, 2, 3}, {0, 0, 1}, 40.0f), Vec3(1, 2, 43));
}

}  // namespace
}  // namespace vondra::app
