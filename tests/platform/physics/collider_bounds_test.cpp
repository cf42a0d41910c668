// worldBounds: the world box round a collider as its object stands, turned and scaled.

#include "platform/physics/collider_bounds.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"

namespace vondra::platform {
namespace {

// Each axis is compared alone to within 0.1 mm, since turning a box by sines and cosines leaves
// rounding that an exact comparison would trip over.
void expectNear(const Vec3& got, const Vec3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The log is declared before the engine built from it, so it is constructed first and destroyed
// last. Keep that order.
class ColliderBounds : public ::testing::Test {
 protected:
  GameObject& object(const Vec3& at, float headingDegrees = 0.0f, GameObject* parent = nullptr) {
    GameObject& made = engine.activeScene().createObject("Thing", parent);
    made.transform().localPosition = at;
    made.transform().setLocalEulerAngles(Vec3{0.0f, headingDegrees, 0.0f});
    return made;
  }
  DebugLog log;
  Engine engine{log};
  // object() creates its things in the active scene, so an empty one is loaded before a test body
  // runs.
  ColliderBounds() {
    engine.loadSceneNow("Bounds", [](Scene&) {});
  }
};

// The collider's centre lifts the box to y = 0.5, so half its height of 1 m gives 0 to 1. Along z,
// 5 plus and minus half of 4 gives 3 to 7.
TEST_F(ColliderBounds, ABoxTakesItsCentreSizeAndTurn) {
  auto& box = object({10.0f, 0.0f, 5.0f}).addComponent<BoxCollider>();
  box.size = {2.0f, 1.0f, 4.0f};
  box.center = {0.0f, 0.5f, 0.0f};
  WorldBox b = worldBounds(box);
  expectNear(b.min, {9.0f, 0.0f, 3.0f});
  expectNear(b.max, {11.0f, 1.0f, 7.0f});
  // A quarter turn swaps its width and length.
  box.transform().setLocalEulerAngles(Vec3{0.0f, 90.0f, 0.0f});
  b = worldBounds(box);
  expectNear(b.min, {8.0f, 0.0f, 4.0f});
  expectNear(b.max, {12.0f, 1.0f, 6.0f});
}

// The child stands at 2 * 1 = 2 along x and at its parent's height of 2, with a radius of 0.5 * 2
// = 1. The 45 degree heading must change nothing: bounds taken from a turned cube round the ball
// would reach out 1.41 instead of 1.
TEST_F(ColliderBounds, ASphereOnAScaledParentGrowsWithIt) {
  GameObject& parent = object({0.0f, 2.0f, 0.0f});
  parent.transform().localScale = Vec3{2.0f};
  auto& sphere = object({1.0f, 0.0f, 0.0f}, 45.0f, &parent).addComponent<SphereCollider>();
  sphere.radius = 0.5f;
  const WorldBox b = worldBounds(sphere);
  expectNear(b.min, {1.0f, 1.0f, -1.0f});
  expectNear(b.max, {3.0f, 3.0f, 1.0f});
}

TEST_F(ColliderBounds, AMeshTakesItsVertices) {
  auto& mesh = object({0.0f, 0.0f, 100.0f}).addComponent<MeshCollider>();
  mesh.vertices = {{-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 8.0f}};
  mesh.triangles = {0, 1, 2};
  const WorldBox b = worldBounds(mesh);
  expectNear(b.min, {-3.0f, 0.0f, 100.0f});
  expectNear(b.max, {3.0f, 2.0f, 108.0f});
}

// The boxes are 0.4 apart along x and overlap on the other two axes, so one separated axis must be
// enough to say no. Grown by 0.5, the first reaches 1.5, past the other's start at 1.4.
TEST(WorldBoxTest, OverlapGrowAndJoin) {
  const WorldBox a{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
  const WorldBox b{{1.4f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f}};
  EXPECT_FALSE(a.overlaps(b));
  EXPECT_FALSE(b.overlaps(a));
  EXPECT_TRUE(a.grown(0.5f).overlaps(b));
  EXPECT_TRUE(a.overlaps(a));
  const WorldBox both = a.joined(b);
  expectNear(both.min, {0.0f, 0.0f, 0.0f});
  expectNear(both.max, {2.0f, 1.0f, 1.0f});
}

}  // namespace
}  // namespace vondra::platform
