/*
 * Checks the camera and placement maths on the CPU by pushing known points through the matrices
 * and comparing where they land. World points go through the view matrix into a space that looks
 * down -z, then through the projection into a clip volume running from -1 to 1. Unit mesh vertices
 * go through the instance matrix, whose bounding sphere is checked against the box's corners. The
 * last test joins view and projection and asks the frustum built from them which spheres it keeps.
 */
#include "app/render/view_math.h"

#include <gtest/gtest.h>

#include "app/render/frustum.h"
#include "app/render/mesh_primitives.h"

namespace vondra::app {
namespace {

using platform::Quat;
using platform::Vec3;
using platform::Vec4;
using Shape = platform::MeshRenderer::Shape;

// Dividing by w makes one helper serve both kinds of matrix. An affine matrix leaves w at 1, so
// the division changes nothing, while a projection puts the depth in w and the result is in
// normalised device coordinates.
Vec3 transformPoint(const glm::mat4& m, const Vec3& p) {
  const Vec4 r = m * Vec4(p, 1.0f);
  return Vec3(r) / r.w;
}

void expectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The turn mixes three angles so that a swapped axis or a wrong rotation order can't cancel out.
// Camera forward is +z in the world and -z in view space while right and up keep their signs,
// which flips handedness and makes the determinant negative.
TEST(ViewMatrix, PutsWhatTheCameraFacesAheadWithItsRightAndUp) {
  const Vec3 eye{3.0f, 2.0f, -7.0f};
  const Quat turn = platform::eulerDegrees(20.0f, 130.0f, 10.0f);
  const glm::mat4 view = viewMatrix(eye, turn);
  const Vec3 forward = turn * Vec3(0, 0, 1);
  const Vec3 right = turn * Vec3(1, 0, 0);
  const Vec3 up = turn * Vec3(0, 1, 0);
  expectNear(transformPoint(view, eye), Vec3(0.0f));
  expectNear(transformPoint(view, eye + forward * 5.0f), Vec3(0, 0, -5));  // OpenGL looks down -z
  expectNear(transformPoint(view, eye + right * 2.0f), Vec3(2, 0, 0));
  expectNear(transformPoint(view, eye + up * 3.0f), Vec3(0, 3, 0));
  EXPECT_LT(glm::determinant(view), 0.0f);  // the mirror the renderer's clockwise faces rely on
}

TEST(ProjectionMatrix, MapsTheFieldOfViewAndClipPlanesToTheClipVolume) {
  const float fov = 60.0f;
  const float aspect = 16.0f / 9.0f;
  const glm::mat4 projection = projectionMatrix(fov, aspect, 0.3f, 1000.0f);
  // Half the height seen at depth 10: tan(30°) * 10 is about 5.77, so a point that high must land
  // on the top edge, y = 1.
  const float halfHeight = std::tan(glm::radians(fov / 2)) * 10.0f;
  // The expected z comes from the point on the axis at the same depth, so this line tests x and y
  // without repeating the depth formula.
  expectNear(transformPoint(projection, {0, halfHeight, -10}),
             {0, 1, transformPoint(projection, {0, 0, -10}).z});
  EXPECT_NEAR(transformPoint(projection, {halfHeight * aspect, 0, -10}).x, 1.0f, 1e-4f);
  EXPECT_NEAR(transformPoint(projection, {0, 0, -0.3f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(transformPoint(projection, {0, 0, -1000.0f}).z, 1.0f, 1e-3f);

  // A narrower field of view magnifies.
  const glm::mat4 zoomed = projectionMatrix(30.0f, aspect, 0.3f, 1000.0f);
  // At depth 10 a height of 1 lands near 0.37 with a 30 degree field of view and near 0.17 with
  // 60.
  EXPECT_GT(transformPoint(zoomed, {0, 1, -10}).y, transformPoint(projection, {0, 1, -10}).y);
}

TEST(ProjectionMatrix, BringsDegenerateCameraSettingsBackInRange) {
  struct Case {
    float fov, aspect, nearClip, farClip;
  };
  // In turn: no field of view, no aspect, a near clip at zero, a far clip in front of the near
  // one, and a flat 180 degree view with both clips negative. Each must still give finite entries
  // and a matrix that can be inverted.
  for (const Case& c : {Case{0.0f, 1.5f, 0.3f, 100.0f}, Case{60.0f, 0.0f, 0.3f, 100.0f},
                        Case{60.0f, 1.5f, 0.0f, 100.0f}, Case{60.0f, 1.5f, 5.0f, 1.0f},
                        Case{180.0f, 1.5f, -1.0f, -1.0f}}) {
    const glm::mat4 m = projectionMatrix(c.fov, c.aspect, c.nearClip, c.farClip);
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 4; ++row) EXPECT_TRUE(std::isfinite(m[column][row]));
    EXPECT_NE(glm::determinant(m), 0.0f);
  }
}

TEST(InstanceMatrix, ScalesTheUnitMeshToTheRendererSizeOnTheObject) {
  const glm::mat4 object =
      glm::translate(glm::mat4(1.0f), Vec3(10, 0, 5)) * glm::scale(glm::mat4(1.0f), Vec3(2.0f));
  const glm::mat4 m = instanceMatrix(object, Shape::Box, {1.0f, 3.0f, 0.5f});
  // The bounds start inside out, so the first vertex replaces both corners.
  MeshBounds placed{Vec3(1e9f), Vec3(-1e9f)};
  for (const MeshVertex& v : makeBox().vertices) {
    placed.min = glm::min(placed.min, transformPoint(m, v.position));
    placed.max = glm::max(placed.max, transformPoint(m, v.position));
  }
  // The size is multiplied by the object's scale of 2: {1, 3, 0.5} becomes {2, 6, 1}. The object's
  // translation is not scaled, so the centre stays at (10, 0, 5).
  expectNear(placed.max - placed.min, Vec3(2.0f, 6.0f, 1.0f));
  expectNear((placed.max + placed.min) * 0.5f, Vec3(10, 0, 5));
}

// A matrix column is the image of one mesh axis, so its length is the scale along that axis. A
// size of 0 on the flat axis must give length 1, because a zero column would make the matrix
// singular.
TEST(InstanceMatrix, FlatShapesKeepAUsableFlatAxis) {
  const glm::mat4 plane = instanceMatrix(glm::mat4(1.0f), Shape::Plane, {10.0f, 0.0f, 20.0f});
  const glm::mat4 quad = instanceMatrix(glm::mat4(1.0f), Shape::Quad, {4.0f, 2.0f, 0.0f});
  EXPECT_FLOAT_EQ(glm::length(Vec3(plane[1])), 1.0f);
  EXPECT_FLOAT_EQ(glm::length(Vec3(plane[0])), 10.0f);
  EXPECT_FLOAT_EQ(glm::length(Vec3(plane[2])), 20.0f);
  EXPECT_FLOAT_EQ(glm::length(Vec3(quad[2])), 1.0f);
  EXPECT_FLOAT_EQ(glm::length(Vec3(quad[1])), 2.0f);
}

TEST(InstanceBounds, HoldEveryCornerOfThePlacedShape) {
  // Stretching y after a 45 degree turn leaves the box's axes no longer perpendicular, so the
  // longest column alone does not give the radius. The inner translation also moves the mesh
  // origin away from the object's.
  const glm::mat4 sheared =
      glm::scale(glm::mat4(1.0f), Vec3(1, 4, 1)) *
      glm::mat4_cast(platform::eulerDegrees(0, 0, 45)) *
      glm::translate(glm::scale(glm::mat4(1.0f), Vec3(3, 1, 2)), Vec3(1, 0, 0));
  const BoundingSphere sphere = instanceBounds(sheared);
  float farthest = 0.0f;
  for (const MeshVertex& v : makeBox().vertices)
    farthest = std::max(farthest, glm::length(transformPoint(sheared, v.position) - sphere.centre));
  // Equality, not just an upper bound: the sphere must reach the farthest corner and go no
  // further.
  EXPECT_NEAR(sphere.radius, farthest, 1e-4f);
  expectNear(sphere.centre, transformPoint(sheared, Vec3(0.0f)));
}

TEST(Frustum, KeepsSpheresTouchingTheViewAndDropsTheRest) {
  const Vec3 eye{0, 2, 0};
  const glm::mat4 viewProjection =
      projectionMatrix(60.0f, 1.0f, 0.3f, 100.0f) * viewMatrix(eye, platform::identityRotation());
  const Frustum frustum(viewProjection);
  EXPECT_TRUE(frustum.intersectsSphere({0, 2, 10}, 0.5f));     // ahead
  EXPECT_FALSE(frustum.intersectsSphere({0, 2, -10}, 0.5f));   // behind
  EXPECT_FALSE(frustum.intersectsSphere({0, 2, 150}, 0.5f));   // past the far clip
  EXPECT_FALSE(frustum.intersectsSphere({20, 2, 10}, 1.0f));   // off to the right
  // With a 60 degree view the side plane is about 12.3 from this centre (20 * cos 30° - 10 * sin
  // 30°), so radius 1 stays outside and radius 15 crosses it.
  EXPECT_TRUE(frustum.intersectsSphere({20, 2, 10}, 15.0f));   // big enough to reach in
  EXPECT_TRUE(frustum.intersectsSphere({0, 2, -0.5f}, 1.0f));  // round the eye
}

}  // namespace
}  // namespace vondra::app
