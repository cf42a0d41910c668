/*
 * Runs rigid bodies and colliders in a simulated world and checks what comes back in the objects'
 * transforms and the bodies' velocities. Each test builds a scene, lets frames or seconds pass,
 * writes to a transform or a Rigidbody, and lets at least one more frame pass before reading the
 * result, since writes reach the simulation as frames run. The cases cover falling and resting, a
 * triangle slope, freezing, teleporting and values that are not finite. The last one mixes such
 * writes at random over cars and a crate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <random>

#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

// A cube with sides of 1, so its centre rests 0.5 above flat ground. The position is set before
// the Rigidbody is added.
GameObject& addCrate(Scene& s, const std::string& name, const Vec3& at) {
  GameObject& crate = s.createObject(name);
  crate.transform().localPosition = at;
  crate.addComponent<Rigidbody>().mass = 20.0f;
  crate.addComponent<BoxCollider>().size = Vec3{1.0f};
  return crate;
}

// True when position, rotation and linear velocity hold neither NaN nor infinity. The body has to
// be the one on that object; angular velocity is not looked at.
bool finiteEverywhere(const GameObject& o, const Rigidbody& b) {
  const Vec3 p = o.transform().position();
  const Quat q = o.transform().rotation();
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::isfinite(q.w) &&
         std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
         std::isfinite(b.velocity.x) && std::isfinite(b.velocity.y) && std::isfinite(b.velocity.z);
}

TEST(BulletBodies, FallUnderGravityAndRestOnStaticShapes) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    addCrate(s, "Crate", Vec3{0.0f, 5.0f, 0.0f});
    GameObject& ball = s.createObject("Ball");
    ball.transform().localPosition = Vec3{3.0f, 2.0f, 0.0f};
    ball.addComponent<Rigidbody>().mass = 2.0f;
    ball.addComponent<SphereCollider>().radius = 0.5f;
    // A floating crate ignores gravity.
    addCrate(s, "Floating", Vec3{-3.0f, 4.0f, 0.0f}).getComponent<Rigidbody>()->useGravity = false;
  });
  // Two frames in, the crate is still in the air, so its velocity must point down. It falls 4.5 to
  // the ground, which takes just under a second, so three more leave time to settle.
  world.frames(2);
  EXPECT_LT(world.object("Crate").getComponent<Rigidbody>()->velocity.y, 0.0f);
  world.seconds(3.0f);
  EXPECT_NEAR(world.object("Crate").transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(world.object("Ball").transform().position().y, 0.5f, 0.03f);
  // Compared almost exactly: without gravity nothing may make the crate drift, even over seconds.
  EXPECT_FLOAT_EQ(world.object("Floating").transform().position().y, 4.0f);
}

TEST(BulletBodies, ARampOfTrianglesCarriesABall) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    GameObject& ramp = s.createObject("Ramp");
    auto& mesh = ramp.addComponent<MeshCollider>();
    // A slope falling towards +x, 20 m square.
    mesh.vertices = {{-10, 4, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 4, 10}};
    // Two triangles sharing the edge from corner 0 to corner 2 make up the square.
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    GameObject& ball = s.createObject("Ball");
    // At x = -8 the slope is (10 + 8) / 5 = 3.6 high, so the ball starts clear of it and drops a
    // little before it rolls.
    ball.transform().localPosition = Vec3{-8.0f, 5.0f, 0.0f};
    ball.addComponent<Rigidbody>().mass = 2.0f;
    ball.addComponent<SphereCollider>().radius = 0.5f;
  });
  world.seconds(1.5f);
  const Vec3 at = world.object("Ball").transform().position();
  EXPECT_GT(at.x, -7.0f) << "rolls down the slope";
  // The slope falls from 4 at x = -10 to 0 at x = 10, which makes its height (10 - x) / 5. A
  // centre below that would mean the ball had sunk through.
  EXPECT_GT(at.y, (10.0f - at.x) / 5.0f) << "stays on top of it";
}

TEST(BulletBodies, FrozenStaysExactlyPutAndReleasedStartsFromRest) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    addCrate(s, "Crate", Vec3{0.0f, 3.0f, 0.0f});
  });
  world.seconds(0.5f);
  GameObject& crate = world.object("Crate");
  auto& body = *crate.getComponent<Rigidbody>();
  // Makes sure the crate is moving fast when frozen; otherwise the check for a start from rest
  // would prove nothing.
  ASSERT_LT(body.velocity.y, -1.0f);
  body.isKinematic = true;
  // The freeze gets one frame to take hold before the pose is noted. From then on it must match
  // exactly, with no tolerance.
  world.frames(1);
  const Vec3 frozenAt = crate.transform().position();
  const Quat frozenTurn = crate.transform().rotation();
  world.seconds(10.0f);
  EXPECT_EQ(crate.transform().position(), frozenAt);
  EXPECT_EQ(crate.transform().rotation(), frozenTurn);
  EXPECT_EQ(body.velocity, Vec3{0.0f});

  body.isKinematic = false;
  world.frames(2);
  // From rest: one step of gravity, not the speed it had when frozen.
  EXPECT_GT(body.velocity.y, -0.5f);
  EXPECT_LT(body.velocity.y, 0.0f);
}

TEST(BulletBodies, MovingTheObjectTeleportsTheBodyAndVelocitiesAreWritable) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    addCrate(s, "Crate", Vec3{0.0f, 0.5f, 0.0f});
  });
  world.seconds(0.5f);
  GameObject& crate = world.object("Crate");
  // Writing the transform must move the body too. If the body kept its old place, the next step
  // would carry the crate back to it.
  crate.transform().localPosition = Vec3{30.0f, 0.5f, -20.0f};
  world.frames(1);
  EXPECT_NEAR(crate.transform().position().x, 30.0f, 0.01f);
  EXPECT_NEAR(crate.transform().position().z, -20.0f, 0.01f);

  auto& body = *crate.getComponent<Rigidbody>();
  body.useGravity = false;
  // With gravity off the speed stays 2, so one second lifts the crate from 0.5 to 2.5.
  body.velocity = Vec3{0.0f, 2.0f, 0.0f};
  world.seconds(1.0f);
  EXPECT_NEAR(crate.transform().position().y, 2.5f, 0.05f);
}

TEST(BulletBodies, NumbersThatAreNotNumbersNeverReachTheTransform) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    addCrate(s, "Crate", Vec3{0.0f, 0.5f, 0.0f});
  });
  world.seconds(0.5f);
  GameObject& crate = world.object("Crate");
  auto& body = *crate.getComponent<Rigidbody>();
  Vec3 broken = crate.transform().localPosition;
  broken.x = std::nanf("");
  crate.transform().localPosition = broken;
  world.frames(2);
  EXPECT_TRUE(finiteEverywhere(crate, body));
  // Exactly one message although two frames ran, so the bad place is reported once and not every
  // frame.
  EXPECT_EQ(world.logCount("Physics: Crate was put at a place that is not a number"), 1);
  // Infinity is turned away like NaN and gets the same wording in the log.
  body.velocity = Vec3{std::numeric_limits<float>::infinity(), 0.0f, 0.0f};
  world.frames(2);
  EXPECT_TRUE(finiteEverywhere(crate, body));
  EXPECT_EQ(world.logCount("Physics: Crate was given a velocity that is not a number"), 1);
}

TEST(BulletBodies, ThousandRandomTeleportsFreezesAndHidingsLeaveNoNaN) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s, 100.0f);
    testing::addTestCar(s, Vec3{0.0f}, "CarA");
    testing::addTestCar(s, Vec3{6.0f, 0.0f, 0.0f}, "CarB");
    addCrate(s, "Crate", Vec3{0.0f, 2.0f, 8.0f});
  });
  GameObject* things[] = {&world.object("CarA"), &world.object("CarB"), &world.object("Crate")};
  // A fixed seed makes the generator yield the same numbers on every run, so a failing round can
  // be repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-40.0f, 40.0f);
  std::uniform_real_distribution<float> turn(-180.0f, 180.0f);
  for (int i = 0; i < 1000; ++i) {
    GameObject& thing = *things[random() % 3];
    auto& body = *thing.getComponent<Rigidbody>();
    switch (random() % 4) {
      case 0:
        thing.transform().localPosition =
            Vec3{place(random), std::abs(place(random)) * 0.1f, place(random)};
        thing.transform().setLocalEulerAngles(Vec3{turn(random), turn(random), turn(random)});
        break;
      case 1:
        body.isKinematic = !body.isKinematic;
        break;
      case 2:
        // A hidden object stays in the draw, so it can be teleported, frozen or given a velocity
        // while inactive.
        thing.setActive(!thing.activeSelf());
        break;
      default:
        body.velocity = Vec3{place(random), place(random), place(random)};
        break;
    }
    // One to three frames pass, so the writes meet the simulation at varying stages.
    world.frames(1 + static_cast<int>(random() % 3));
    for (GameObject* t : things) {
      // All three are checked each round, since a collision can pass a bad value on to a body that
      // was not written to. The first failure ends the test and names its round.
      ASSERT_TRUE(finiteEverywhere(*t, *t->getComponent<Rigidbody>())) << "round " << i;
    }
  }
}

}  // namespace
}  // namespace vondra::platform
