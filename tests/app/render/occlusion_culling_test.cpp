/*
 * Checks the test for objects hidden behind large boxes. An OcclusionBuffer is used in a fixed
 * order: reset sets the view and the eye, addBox draws the boxes that can hide things, and hides
 * then asks about one box at a time. cullOccluded applies this to a whole DrawList and removes
 * hidden items from an index list in place. Whatever is partly visible, in front of the wall or
 * around the eye must be kept, since a wrong "hidden" would make an object vanish.
 */
#include "app/render/occlusion_culling.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/render/view_math.h"

namespace vondra::app {
namespace {

using platform::Vec3;

// The scale is applied first and the move second, so the size does not shift the centre.
glm::mat4 box(Vec3 centre, Vec3 size) {
  return glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
}

// An eye at the origin looking along +z, and a wall 10 m wide and 4 m high 10 m ahead.
class OcclusionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buffer.reset(viewProjection, eye);
    buffer.addBox(wall);
  }

  // The eye comes before the matrix, whose initialiser reads it; members are initialised in the
  // order they are declared.
  const Vec3 eye{0.0f, 0.0f, 0.0f};
  const glm::mat4 viewProjection = projectionMatrix(60.0f, 16.0f / 9.0f, 0.3f, 500.0f) *
                                   viewMatrix(eye, platform::identityRotation());
  const glm::mat4 wall = box({0, 0, 10}, {10, 4, 1});
  // 320 x 180 has the same 16:9 shape as the projection.
  OcclusionBuffer buffer{320, 180};
};

// Seen from the eye, the wall's front rises to 2 / 9.5 = 0.21. The highest box reaches 3.5 at z =
// 19, a slope of 0.18, so it stays covered.
TEST_F(OcclusionTest, HidesWhatIsWhollyBehindTheWall) {
  EXPECT_TRUE(buffer.hides(box({0, 0, 20}, Vec3(2.0f))));
  EXPECT_TRUE(buffer.hides(box({3, -2, 60}, Vec3(6.0f))));
  EXPECT_TRUE(buffer.hides(box({0, 2.5f, 20}, Vec3(2.0f))));  // its top, seen, a little lower
}

// The peeping box reaches 5 at z = 19, a slope of 0.26, above the wall's 0.21. The wall is tested
// too because it must not be hidden by its own depth.
TEST_F(OcclusionTest, KeepsWhatIsInFrontBesideOrPeepingOver) {
  struct Case {
    const char* what;
    glm::mat4 model;
  };
  for (const Case& c :
       {Case{"in front", box({0, 0, 5}, Vec3(1.0f))},
        Case{"beside, past its end", box({14, 0, 20}, Vec3(2.0f))},
        Case{"peeping over its top", box({0, 4, 20}, Vec3(2.0f))}, Case{"the wall itself", wall},
        Case{"round the eye", box({0, 0, 0}, Vec3(1.0f))},
        Case{"behind the eye", box({0, 0, -20}, Vec3(1.0f))}})
    EXPECT_FALSE(buffer.hides(c.model)) << c.what;
}

TEST(Occlusion, AnEmptyPictureOrAWallSeenEdgeOnHidesNothing) {
  const glm::mat4 viewProjection = projectionMatrix(60.0f, 1.5f, 0.3f, 500.0f) *
                                   viewMatrix(Vec3(0.0f), platform::identityRotation());
  OcclusionBuffer buffer(160, 90);
  buffer.reset(viewProjection, Vec3(0.0f));
  // Asked after reset but before any box is added.
  EXPECT_FALSE(buffer.hides(box({0, 0, 20}, Vec3(1.0f))));
  // Zero width also gives this matrix a zero determinant, so it has no inverse.
  buffer.addBox(box({0, 0, 30}, {0.0f, 10, 40}));  // no thickness, along the view
  EXPECT_FALSE(buffer.hides(box({0.5f, 0, 40}, Vec3(0.2f))));
}

TEST(Occlusion, CullsOnlyBehindBigOpaqueBoxes) {
  const Vec3 eye(0.0f);
  const glm::mat4 viewProjection =
      projectionMatrix(60.0f, 1.5f, 0.3f, 500.0f) * viewMatrix(eye, platform::identityRotation());
  // The two textures differ in their format alone: only the second has an alpha channel.
  const auto rgb = platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
  const auto rgba = platform::Texture::create(2, 2, platform::Texture::Format::RGBA32, false);
  auto item = [](glm::mat4 model, platform::MeshRenderer::Shape shape, float alpha,
                 const platform::Texture* texture) {
    DrawItem d;
    d.model = model;
    d.shape = shape;
    d.color.a = alpha;
    d.texture = texture;
    // The bounds are worked out from the matrix, so centre and radius cannot disagree with it.
    const BoundingSphere bounds = instanceBounds(model);
    d.centre = bounds.centre;
    d.radius = bounds.radius;
    return d;
  };
  using Shape = platform::MeshRenderer::Shape;
  struct Case {
    const char* what;
    DrawItem front;
    bool hides;
  };
  const glm::mat4 wall = box({0, 0, 10}, {20, 10, 1});
  for (const Case& c :
       {Case{"a plain box", item(wall, Shape::Box, 1.0f, nullptr), true},
        Case{"a box with an opaque texture", item(wall, Shape::Box, 1.0f, rgb.get()), true},
        Case{"glass", item(wall, Shape::Box, 0.5f, nullptr), false},
        Case{"a texture that may have holes", item(wall, Shape::Box, 1.0f, rgba.get()), false},
        Case{"a cylinder", item(wall, Shape::Cylinder, 1.0f, nullptr), false}}) {
    DrawList list;
    // Item 0 is the candidate that may hide others, item 1 stands right behind it, and item 2, far
    // to the side, stays in both expected lists.
    list.items = {c.front, item(box({0, 0, 30}, Vec3(2.0f)), Shape::Sphere, 1.0f, nullptr),
                  item(box({30, 0, 30}, Vec3(2.0f)), Shape::Box, 1.0f, nullptr)};
    std::vector<std::uint32_t> chosen = {0, 1, 2};
    OcclusionBuffer buffer(320, 180);
    // The buffer is passed in without a reset, so cullOccluded has to prepare it for this view
    // itself.
    cullOccluded(list, viewProjection, eye, buffer, chosen);
    const std::vector<std::uint32_t> expected =
        c.hides ? std::vector<std::uint32_t>{0, 2} : std::vector<std::uint32_t>{0, 1, 2};
    EXPECT_EQ(chosen, expected) << c.what;
  }
}

}  // namespace
}  // namespace vondra::app
