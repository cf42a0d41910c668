// Static colliders are placed anew when an object of their chain moves, whichever object it is
// and however it moves, and only the physics' own bookkeeping knows which ones to look at.

#include <gtest/gtest.h>

#include <optional>

#include "platform/physics/box_collider.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

// What a ray cast straight down at (x, z) from 50 m up hits: the name of the collider's object.
std::optional<std::string> hitDownAt(PhysicsWorld& world, float x, float z) {
  auto hit = world.engine->service<Physics>().raycast(Vec3{x, 50.0f, z}, Vec3{0, -1, 0}, 100.0f);
  if (!hit || hit->collider == nullptr) return std::nullopt;
  return hit->collider->gameObject().name;
}

// Block > House > Wall: the wall is a 2 m box at the house's place.
void buildBlock(Scene& s) {
  GameObject& block = s.createObject("Block");
  GameObject& house = s.createObject("House", &block);
  house.transform().localPosition = Vec3{10.0f, 0.0f, 0.0f};
  GameObject& wall = s.createObject("Wall", &house);
  wall.addComponent<BoxCollider>().size = Vec3{2.0f};
  GameObject& elsewhere = s.createObject("Elsewhere");
  elsewhere.transform().localPosition = Vec3{-30.0f, 0.0f, 0.0f};
}

struct Move {
  const char* what;
  void (*move)(PhysicsWorld&);
  float x, z;  // where the wall stands afterwards
};

class MovedStatics : public ::testing::TestWithParam<Move> {};

TEST_P(MovedStatics, TheWallIsFoundWhereItWasMovedAndNoLongerWhereItWas) {
  PhysicsWorld world;
  world.load(buildBlock);
  world.frames(3);
  ASSERT_EQ(hitDownAt(world, 10.0f, 0.0f), "Wall");
  GetParam().move(world);
  world.frames(2);
  EXPECT_EQ(hitDownAt(world, GetParam().x, GetParam().z), "Wall") << GetParam().what;
  EXPECT_EQ(hitDownAt(world, 10.0f, 0.0f), std::nullopt) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    AnyObjectOfItsChain, MovedStatics,
    ::testing::Values(
        Move{"its own object",
             [](PhysicsWorld& w) {
               w.object("Wall").transform().localPosition = Vec3{0, 0, 5};
             },
             10.0f, 5.0f},
        Move{"its parent, through setPosition",
             [](PhysicsWorld& w) {
               w.object("House").transform().setPosition(Vec3{4, 0, 4});
             },
             4.0f, 4.0f},
        Move{"its grandparent, by +=",
             [](PhysicsWorld& w) {
               w.object("Block").transform().localPosition += Vec3{0, 0, 20};
             },
             10.0f, 20.0f},
        Move{"its grandparent's scale",
             [](PhysicsWorld& w) { w.object("Block").transform().localScale = Vec3{3.0f}; }, 30.0f,
             0.0f},
        Move{"its parent turned half round",
             [](PhysicsWorld& w) {
               w.object("Block").transform().setLocalEulerAngles(Vec3{0.0f, 180.0f, 0.0f});
             },
             -10.0f, 0.0f},
        Move{"a new parent",
             [](PhysicsWorld& w) { w.object("House").setParent(&w.object("Elsewhere")); }, -20.0f,
             0.0f}));

TEST(MovedStatics, AParentLeftAndDestroyedInTheSameFrameLeavesTheWallFollowingItsNewOne) {
  PhysicsWorld world;
  world.load(buildBlock);
  world.frames(2);
  world.object("House").setParent(&world.object("Elsewhere"));
  world.engine->destroy(world.object("Block"));
  world.frames(2);
  ASSERT_EQ(hitDownAt(world, -20.0f, 0.0f), "Wall");
  world.object("Elsewhere").transform().localPosition = Vec3{-30.0f, 0.0f, 40.0f};
  world.frames(2);
  EXPECT_EQ(hitDownAt(world, -20.0f, 40.0f), "Wall");
  EXPECT_EQ(hitDownAt(world, -20.0f, 0.0f), std::nullopt);
}

TEST(MovedStatics, DestroyingTheChainTakesTheWallAway) {
  PhysicsWorld world;
  world.load(buildBlock);
  world.frames(2);
  world.object("Block").transform().localPosition = Vec3{0.0f, 0.0f, 1.0f};
  world.engine->destroy(world.object("Block"));
  world.frames(2);
  EXPECT_EQ(hitDownAt(world, 10.0f, 1.0f), std::nullopt);
  EXPECT_EQ(hitDownAt(world, 10.0f, 0.0f), std::nullopt);
}

}  // namespace
}  // namespace vondra::platform
