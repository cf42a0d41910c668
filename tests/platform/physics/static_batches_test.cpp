// Standing boxes are gathered into a few batch objects by the square of ground they stand on, and
// every box is still hit as itself, also after others of its batch are switched off or moved.

#include "platform/physics/bullet/static_batches.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/physics/bullet/bullet_physics.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

constexpr int kRows = 10;
constexpr int kColumns = 20;
constexpr float kPitch = 3.0f;  // 60 m by 30 m of posts

std::string postName(int row, int column) {
  return "Post" + std::to_string(row) + "_" + std::to_string(column);
}
float postX(int column) {
  return 1.0f + static_cast<float>(column) * kPitch;
}
float postZ(int row) {
  return 1.0f + static_cast<float>(row) * kPitch;
}

// The ground, bigger than a square, and a field of 1 m posts 2 m tall.
void buildField(Scene& s) {
  testing::addGround(s, 200.0f);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      GameObject& post = s.createObject(postName(row, column));
      post.transform().localPosition = Vec3{postX(column), 1.0f, postZ(row)};
      post.addComponent<BoxCollider>().size = Vec3{1.0f, 2.0f, 1.0f};
    }
}

std::optional<std::string> hitDownAt(PhysicsWorld& world, float x, float z) {
  auto hit = world.engine->service<Physics>().raycast(Vec3{x, 50.0f, z}, Vec3{0, -1, 0}, 100.0f);
  if (!hit || hit->collider == nullptr) return std::nullopt;
  return hit->collider->gameObject().name;
}

bullet::BulletPhysics& backendOf(PhysicsWorld& world) {
  return *static_cast<bullet::BulletPhysics*>(world.engine->service<Physics>().backend());
}

TEST(StaticBatches, AFieldOfPostsIsAFewObjectsAndEachPostIsHitAsItself) {
  PhysicsWorld world;
  world.load(buildField);
  world.frames(2);
  // 60 m by 30 m of posts span 2 by 1 squares of 32 m; the ground stays on its own.
  EXPECT_EQ(backendOf(world).staticObjectCount(), 3u);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      ASSERT_EQ(hitDownAt(world, postX(column), postZ(row)), postName(row, column));
  EXPECT_EQ(hitDownAt(world, postX(0) + 1.5f, postZ(0)), "Ground");
}

TEST(StaticBatches, PostsSwitchedOffOrMovedLeaveEveryOtherPostWhereItIs) {
  PhysicsWorld world;
  world.load(buildField);
  world.frames(2);
  // The first square holds columns 0 to 10. Its first post goes, and its last takes the first's
  // place in the batch; then that one goes too, with a middle one, and one moves across squares.
  const std::pair<int, int> off[] = {{0, 0}, {4, 5}, {9, 10}, {9, 9}};
  for (const auto& [row, column] : off) {
    world.object(postName(row, column)).setActive(false);
    world.frames(1);
  }
  GameObject& moved = world.object(postName(2, 3));
  moved.transform().localPosition = Vec3{postX(15), 1.0f, postZ(2) + 1.5f};
  world.frames(2);
  for (const auto& [row, column] : off)
    EXPECT_EQ(hitDownAt(world, postX(column), postZ(row)), "Ground") << postName(row, column);
  EXPECT_EQ(hitDownAt(world, postX(3), postZ(2)), "Ground");
  EXPECT_EQ(hitDownAt(world, postX(15), postZ(2) + 1.5f), postName(2, 3));
  auto untouched = [&](int row, int column) {
    for (const auto& [r, c] : off)
      if (r == row && c == column) return false;
    return !(row == 2 && column == 3);
  };
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (untouched(row, column)) {
        ASSERT_EQ(hitDownAt(world, postX(column), postZ(row)), postName(row, column));
      }
  // Switched off, the whole field leaves no batch behind.
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column)
      if (GameObject* post = world.engine->find(postName(row, column))) post->setActive(false);
  world.frames(2);
  EXPECT_EQ(backendOf(world).staticObjectCount(), 1u) << "the ground alone";
}

TEST(StaticBatches, TakesOnlyBoxesSmallerThanASquare) {
  btBoxShape post(btVector3(0.5f, 1.0f, 0.5f));
  btBoxShape road(btVector3(40.0f, 0.1f, 4.0f));
  btSphereShape ball(1.0f);
  const btTransform at = btTransform::getIdentity();
  EXPECT_TRUE(bullet::StaticBatches::takes(post, at));
  EXPECT_FALSE(bullet::StaticBatches::takes(road, at));
  EXPECT_FALSE(bullet::StaticBatches::takes(ball, at));
  // A 24 m yard fits a square; turned by 45 degrees its bounds span 34 m.
  btBoxShape yard(btVector3(12.0f, 0.1f, 12.0f));
  EXPECT_TRUE(bullet::StaticBatches::takes(yard, at));
  EXPECT_FALSE(bullet::StaticBatches::takes(
      yard, btTransform(btQuaternion(btVector3(0, 1, 0), SIMD_PI / 4), btVector3(0, 0, 0))));
}

}  // namespace
}  // namespace vondra::platform
