// A body's parts leave the overlap world while it is far from every trigger and come back as it
// nears one, and the triggers still hear it at the very step it starts and stops overlapping.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/bullet/bullet_physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

// How far apart along x its own object and the other collider's object stood at each enter and
// exit it heard.
class GapEar : public Component {
 public:
  std::vector<float> enters, exits;
  void onTriggerEnter(Collider& other) override { enters.push_back(gapTo(other)); }
  void onTriggerExit(Collider& other) override { exits.push_back(gapTo(other)); }

 private:
  float gapTo(Collider& other) {
    return std::abs(other.transform().position().x - transform().position().x);
  }
};

GameObject& addFloatingBody(Scene& s, const char* name, float x) {
  GameObject& body = s.createObject(name);
  body.transform().localPosition = Vec3{x, 5.0f, 0.0f};
  body.addComponent<Rigidbody>().isKinematic = true;
  body.addComponent<BoxCollider>().size = Vec3{1.0f};
  return body;
}

// A 2 m trigger box at x = 0 that hears what comes in.
void addZone(Scene& s) {
  GameObject& zone = s.createObject("Zone");
  zone.transform().localPosition = Vec3{0.0f, 5.0f, 0.0f};
  auto& box = zone.addComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = Vec3{2.0f};
  zone.addComponent<GapEar>();
}

bullet::BulletPhysics& backendOf(PhysicsWorld& world) {
  return *static_cast<bullet::BulletPhysics*>(world.engine->service<Physics>().backend());
}

// Moves `mover` along x by `step` a frame from where it is, for `frames` frames.
void slide(PhysicsWorld& world, GameObject& mover, float step, int frames) {
  for (int i = 0; i < frames; ++i) {
    Vec3 at = mover.transform().localPosition;
    at.x += step;
    mover.transform().localPosition = at;
    world.frames(1);
  }
}

// A frame of 1/60 s holds at most one physics step of 1/50 s, so a trigger hears an overlap that
// began within the last two moves of 0.05 m.
constexpr float kStep = 0.05f;
constexpr float kHeardWithin = 2.0f * kStep + 1e-4f;

// One enter heard just inside `gap`, one exit just outside it.
void expectHeardOnceAt(const GapEar& ear, float gap) {
  ASSERT_EQ(ear.enters.size(), 1u);
  ASSERT_EQ(ear.exits.size(), 1u);
  EXPECT_LT(ear.enters[0], gap);
  EXPECT_GT(ear.enters[0], gap - kHeardWithin);
  EXPECT_GT(ear.exits[0], gap);
  EXPECT_LT(ear.exits[0], gap + kHeardWithin);
}

TEST(OverlapWake, AZoneHearsABodyFromFarAwayAtTheStepItEntersAndLeaves) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    addZone(s);
    addFloatingBody(s, "Crate", -20.02f);
  });
  world.frames(3);
  const std::size_t zoneOnly = backendOf(world).overlapObjectCount();
  EXPECT_EQ(zoneOnly, 1u) << "the far crate is not in the overlap world";
  // The boxes (half sizes 1 and 0.5) overlap while their centres are under 1.5 m apart.
  slide(world, world.object("Crate"), kStep, 800);
  auto& ear = *world.object("Zone").getComponent<GapEar>();
  expectHeardOnceAt(ear, 1.5f);
  EXPECT_EQ(backendOf(world).overlapObjectCount(), zoneOnly) << "far again, out again";
}

TEST(OverlapWake, ABodysOwnTriggerHearsAnotherBodyFromFarAway) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    GameObject& rover = addFloatingBody(s, "Rover", -20.02f);
    GameObject& sensor = s.createObject("Sensor", &rover);
    auto& ball = sensor.addComponent<SphereCollider>();
    ball.isTrigger = true;
    ball.radius = 0.5f;
    sensor.addComponent<GapEar>();
    addFloatingBody(s, "Crate", 0.0f);
  });
  world.frames(3);
  EXPECT_EQ(backendOf(world).overlapObjectCount(), 0u) << "no trigger near either body";
  // The sensor (radius 0.5) meets the crate's box (half size 0.5) under 1 m apart; the rover
  // drives up to the crate and backs away.
  slide(world, world.object("Rover"), kStep, 395);
  slide(world, world.object("Rover"), -kStep, 395);
  auto& ear = *world.object("Sensor").getComponent<GapEar>();
  expectHeardOnceAt(ear, 1.0f);
}

TEST(OverlapWake, AZoneMovedOntoAFarBodyHearsItAtOnce) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    addZone(s);
    addFloatingBody(s, "Crate", 50.0f);
  });
  world.frames(3);
  GameObject& zone = world.object("Zone");
  auto& ear = *zone.getComponent<GapEar>();
  zone.transform().localPosition = Vec3{50.0f, 5.0f, 0.0f};
  world.frames(2);
  EXPECT_EQ(ear.enters.size(), 1u);
  zone.transform().localPosition = Vec3{0.0f, 5.0f, 0.0f};
  world.frames(2);
  EXPECT_EQ(ear.exits.size(), 1u);
}

}  // namespace
}  // namespace vondra::platform
