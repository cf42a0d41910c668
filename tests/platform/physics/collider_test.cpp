/*
 * Checks what colliders and rigid bodies know about themselves without running a simulation to see
 * movement. Each test builds a scene of its own, then looks at the body a collider belongs to, the
 * shape and type name of each kind, or the settings that arrive in a copied template. The collider
 * kinds are reached through the base class where the test is about what they share.
 */
#include "platform/physics/collider.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/debug_log.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"

namespace vondra::platform {
namespace {

TEST(Collider, AttachedRigidbodyIsTheNearestOnItselfOrAParent) {
  DebugLog log;
  Engine engine(log);
  engine.loadSceneNow("Test", [&](Scene& s) {
    GameObject& car = s.createObject("Car");
    car.addComponent<Rigidbody>();
    // The axle between has no body, so the search has to climb two levels to reach the car.
    s.createObject("Wheel", &s.createObject("Axle", &car)).addComponent<WheelCollider>();
    GameObject& trailer = s.createObject("Trailer", &car);
    // The trailer has a body of its own below the car's. The box must stop at this nearer one and
    // not go on to the top.
    trailer.addComponent<Rigidbody>();
    s.createObject("Box", &trailer).addComponent<BoxCollider>();
    GameObject& ball = s.createObject("Ball");
    ball.addComponent<SphereCollider>();
    // Added after the collider, so the answer must not depend on the order in which the two were
    // added.
    ball.addComponent<Rigidbody>();
    s.createObject("Rock").addComponent<BoxCollider>();
  });
  engine.frame(1.0f / 60);

  struct Case {
    const char* collider;
    const char* bodyObject;  // null: none
  };
  const Case cases[] = {{"Car/Axle/Wheel", "Car"},
                        {"Car/Trailer/Box", "Trailer"},
                        {"Ball", "Ball"},
                        {"Rock", nullptr}};
  for (const Case& c : cases) {
    // Asking for the base class finds whichever kind of collider the object has.
    Rigidbody* body =
        engine.activeScene().findPath(c.collider)->getComponent<Collider>()->attachedRigidbody();
    if (c.bodyObject == nullptr) {
      EXPECT_EQ(body, nullptr) << c.collider;
    } else {
      // An assertion, because the next line reads through the pointer.
      ASSERT_NE(body, nullptr) << c.collider;
      EXPECT_EQ(body->gameObject().name, c.bodyObject) << c.collider;
    }
  }
}

TEST(Collider, EachKindHasItsShapeAndTypeName) {
  DebugLog log;
  Engine engine(log);
  // Held as base pointers, so typeInfo() has to answer for the real type of each object and not
  // for the pointer's type.
  Collider* colliders[4] = {};
  engine.loadSceneNow("Test", [&](Scene& s) {
    GameObject& o = s.createObject("Shapes");
    colliders[0] = &o.addComponent<Collider>();
    colliders[1] = &o.addComponent<BoxCollider>();
    colliders[2] = &o.addComponent<SphereCollider>();
    colliders[3] = &o.addComponent<WheelCollider>();
  });
  struct Case {
    const char* name;
    Collider::Shape shape;
  };
  // A plain Collider and a BoxCollider have the same shape, so only the type name tells these two
  // apart.
  const Case cases[] = {{"Collider", Collider::Shape::Box},
                        {"BoxCollider", Collider::Shape::Box},
                        {"SphereCollider", Collider::Shape::Sphere},
                        {"WheelCollider", Collider::Shape::Wheel}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(colliders[i]->typeInfo().name, cases[i].name);
    EXPECT_EQ(colliders[i]->shape, cases[i].shape) << cases[i].name;
  }
  EXPECT_EQ(Rigidbody::staticType().name, "Rigidbody");
}

TEST(Collider, ACopiedTemplateKeepsItsPhysicsSettings) {
  DebugLog log;
  Engine engine(log);
  GameObject* original = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    original = &s.createObject("CarTemplate");
    // Kept inactive like a real template; its settings have to be copied all the same.
    original->setActive(false);
    auto& box = original->addComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = Vec3{0, 1, 0};
    box.size = Vec3{2, 1.5f, 4};
    auto& wheel = original->addComponent<WheelCollider>();
    wheel.radius = 0.35f;
    wheel.motorTorque = 300;
    wheel.brakeTorque = 50;
    wheel.steerAngle = 20;
    auto& body = original->addComponent<Rigidbody>();
    body.isKinematic = true;
    body.mass = 1200;
    body.useGravity = false;
    // The velocity counts as a setting here: a copy starts with it, even on a kinematic body.
    body.velocity = Vec3{0, 0, 3};
  });
  GameObject& copy = engine.instantiate(*original, Vec3{0}, identityRotation());

  auto* box = copy.getComponent<BoxCollider>();
  auto* wheel = copy.getComponent<WheelCollider>();
  auto* body = copy.getComponent<Rigidbody>();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(wheel, nullptr);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(box->isTrigger);
  // The extra parentheses are needed because the macro would otherwise split the braced values at
  // their commas.
  EXPECT_EQ(box->center, (Vec3{0, 1, 0}));
  EXPECT_EQ(box->size, (Vec3{2, 1.5f, 4}));
  // Nothing above sets the shape, so it has to come with the kind of collider and survive the
  // copy.
  EXPECT_EQ(wheel->shape, Collider::Shape::Wheel);
  EXPECT_FLOAT_EQ(wheel->radius, 0.35f);
  EXPECT_FLOAT_EQ(wheel->motorTorque, 300);
  EXPECT_FLOAT_EQ(wheel->brakeTorque, 50);
  EXPECT_FLOAT_EQ(wheel->steerAngle, 20);
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FLOAT_EQ(body->mass, 1200);
  EXPECT_FALSE(body->useGravity);
  EXPECT_EQ(body->velocity, (Vec3{0, 0, 3}));
}

}  // namespace
}  // namespace vondra::platform
