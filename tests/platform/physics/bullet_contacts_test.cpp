/*
 * Checks which contact events physics sends when a car meets a trigger zone or a solid wall. Small
 * listener components sit on the objects and record the events they hear; the test drives the car
 * by its throttle, lets seconds pass and then reads the records. Events must come once per
 * contact, go on while an overlap lasts, and leave alone any contact that a script began through
 * ContactDispatcher.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

// Counts what a zone hears, by the entering collider's object.
class ZoneEar : public Component {
 public:
  // Keyed by object name, so colliders on objects of the same name would share a count. Reading
  // with [] adds a missing name with a count of 0.
  std::map<std::string, int> enters, stays, exits;
  std::vector<std::string> order;
  void onTriggerEnter(Collider& other) override {
    ++enters[other.gameObject().name];
    order.push_back("enter " + other.gameObject().name);
  }
  void onTriggerStay(Collider& other) override { ++stays[other.gameObject().name]; }
  void onTriggerExit(Collider& other) override {
    ++exits[other.gameObject().name];
    order.push_back("exit " + other.gameObject().name);
  }
};

// Writes each solid hit it hears with the impact speed.
class HitEar : public Component {
 public:
  // Kept in order of arrival, each with the name of the other object, so the wall's list names the
  // car's part and the other way round.
  std::vector<std::pair<std::string, float>> hits;
  void onCollisionEnter(Collision& c) override {
    hits.emplace_back(c.gameObject->name, glm::length(c.relativeVelocity));
  }
};

GameObject& addGate(Scene& s, const Vec3& at, const Vec3& size) {
  GameObject& gate = s.createObject("Gate");
  gate.transform().localPosition = at;
  auto& box = gate.addComponent<BoxCollider>();
  // As a trigger the box reports overlaps without blocking, which lets the car pass through.
  box.isTrigger = true;
  box.size = size;
  gate.addComponent<ZoneEar>();
  return gate;
}

// The names of the car's objects whose colliders are each expected to enter the gate, nine in all.
const char* kCarColliders[] = {"Body", "WheelFL", "WheelFR", "WheelRL", "WheelRR",
                               "FL",   "FR",      "RL",      "RR"};

TEST(BulletContacts, DrivingThroughAGateEntersAndLeavesOncePerCollider) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    testing::addTestCar(s, Vec3{0.0f});
    // The box is 2 deep and centred on z = 30, so it spans 29 to 31. A car beyond 45 has left it
    // well behind.
    addGate(s, Vec3{0.0f, 1.5f, 30.0f}, Vec3{8.0f, 3.0f, 2.0f});
  });
  world.object("Car").getComponent<CarController>()->throttle = 0.6f;
  world.seconds(12.0f);
  ASSERT_GT(world.object("Car").transform().position().z, 45.0f) << "drove through";
  auto& ear = *world.object("Gate").getComponent<ZoneEar>();
  for (const char* name : kCarColliders) {
    EXPECT_EQ(ear.enters[name], 1) << name;
    EXPECT_EQ(ear.exits[name], 1) << name;
    EXPECT_GT(ear.stays[name], 0) << name << " stays every step while inside";
  }
  // Holds even though the loop reads with []: the loop uses only the nine expected names, so a
  // tenth entry could only come from something else that entered.
  EXPECT_EQ(ear.enters.size(), std::size(kCarColliders)) << "nothing else entered";
  // count() looks the name up without adding it, unlike [].
  EXPECT_EQ(ear.enters.count("Ground"), 0u);
}

TEST(BulletContacts, AFrozenCarKeepsItsOverlaps) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    testing::addTestCar(s, Vec3{0.0f});
    // The gate is put around the car's starting place, so the overlap exists without any driving.
    addGate(s, Vec3{0.0f, 1.0f, 0.0f}, Vec3{6.0f, 2.0f, 8.0f});
  });
  world.seconds(0.5f);
  auto& ear = *world.object("Gate").getComponent<ZoneEar>();
  // The overlap has to be established before the freeze, or the lack of an exit below would prove
  // nothing.
  ASSERT_EQ(ear.enters["FL"], 1);
  world.object("Car").getComponent<Rigidbody>()->isKinematic = true;
  const int staysBefore = ear.stays["FL"];
  world.seconds(2.0f);
  EXPECT_EQ(ear.exits["FL"], 0);
  // Physics steps every 0.02 s, so 2 s hold 100 steps, and a frozen body must not miss any of
  // them.
  EXPECT_EQ(ear.stays["FL"] - staysBefore, 100) << "a stay every step of 2 s";
}

TEST(BulletContacts, OneCollidePerHitWithTheImpactSpeed) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    // The listener goes on the child that carries the collider, since the hit is expected there
    // and not on the car's root.
    testing::addTestCar(s, Vec3{0.0f}).findChild("Body")->addComponent<HitEar>();
    GameObject& wall = s.createObject("Wall");
    wall.transform().localPosition = Vec3{0.0f, 1.5f, 25.0f};
    wall.addComponent<BoxCollider>().size = Vec3{10.0f, 3.0f, 1.0f};
    wall.addComponent<HitEar>();
  });
  // The throttle is never released, so the car goes on pushing after the impact. That is what
  // tests for repeated hits.
  world.object("Car").getComponent<CarController>()->throttle = 0.5f;
  world.seconds(8.0f);
  auto& carHits = world.object("Body").getComponent<HitEar>()->hits;
  auto& wallHits = world.object("Wall").getComponent<HitEar>()->hits;
  ASSERT_GE(carHits.size(), 1u);
  EXPECT_EQ(carHits.front().first, "Wall");
  // The car is stopped by the wall, so a speed read after the collision was solved would be far
  // smaller.
  EXPECT_GT(carHits.front().second, 4.0f) << "the speed it hit with, not what was left";
  ASSERT_GE(wallHits.size(), 1u);
  EXPECT_EQ(wallHits.front().first, "Body");
  // Pressed against the wall by the engine it stays in contact: no hit after the first.
  EXPECT_EQ(carHits.size(), 1u);
  EXPECT_EQ(wallHits.size(), 1u);
}

TEST(BulletContacts, AScriptedContactStaysTheScriptsAndPhysicsCanBeSwitchedOff) {
  PhysicsWorld world;
  world.load([](Scene& s) {
    testing::addGround(s);
    testing::addTestCar(s, Vec3{0.0f, 0.0f, -20.0f});
    // The gate spans z = -1 to 1 and the car starts at -20, so there is no real overlap when the
    // script declares one.
    addGate(s, Vec3{0.0f, 1.0f, 0.0f}, Vec3{6.0f, 2.0f, 2.0f});
  });
  auto& contacts = world.engine->service<ContactDispatcher>();
  auto& gate = *world.object("Gate").getComponent<BoxCollider>();
  auto& body = *world.object("Body").getComponent<BoxCollider>();
  auto& ear = *world.object("Gate").getComponent<ZoneEar>();
  // A script says the body is in the gate; the car then really drives through it.
  contacts.enter(gate, body);
  world.object("Car").getComponent<CarController>()->throttle = 0.6f;
  world.seconds(10.0f);
  ASSERT_GT(world.object("Car").transform().position().z, 10.0f);
  // The one enter is the script's own. The real overlap that follows finds the pair already
  // touching and adds no second one.
  EXPECT_EQ(ear.enters["Body"], 1);
  EXPECT_EQ(ear.exits["Body"], 0) << "physics never ends a contact it did not start";
  EXPECT_TRUE(contacts.touching(gate, body));
  // This collider's contact was begun by physics, so physics also ends it, in the same drive that
  // left the body's contact open.
  EXPECT_EQ(ear.exits["FL"], 1) << "its own contacts it ends";

  // Off: nothing moves by physics.
  world.engine->service<Physics>().setSimulating(false);
  const Vec3 at = world.object("Car").transform().position();
  world.seconds(1.0f);
  // The comparison is exact and the throttle is still on, so a single step that got through would
  // show.
  EXPECT_EQ(world.object("Car").transform().position(), at);
  world.engine->service<Physics>().setSimulating(true);
  world.seconds(0.5f);
  // The car moves again without being set up anew, because the throttle kept its value.
  EXPECT_NE(world.object("Car").transform().position(), at);
}

}  // namespace
}  // namespace vondra::platform
