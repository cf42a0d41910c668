// The car the physics drives, for every car of the catalogue: the objects, tags and names the
// level components look for, the car controller's wheels in order, and a rig that stands on its
// tyres.

#include "scenes/cars/drivable_car.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/player_driver.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_handling.h"
#include "support/case_name.h"
#include "support/physics_world.h"

namespace vondra::scenes {
namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Vec3;

// Builds every car of the catalogue and checks its object tree, colliders and controller set-up,
// then lets the cars settle under real physics. The parameterised tests share a fixture that
// builds one car into a plain engine and runs no frames, so they read the values the builder left
// behind. This array's order ties the tests together: entry i names the wheel at index i of the
// controller's wheels and wheel meshes, and the marker on the ground below it. The last two tests
// build their own engine or world, for an index outside the catalogue and for the car at rest.
constexpr const char* kSides[] = {"FL", "FR", "RL", "RR"};

// The lowest and highest corner of a box collider, in the car root's axes (its object sits at
// the root's origin).
struct Extent {
  Vec3 low;
  Vec3 high;
};
// Works from the centre and half the size and ignores the object's transform, so it holds only for
// boxes on an object at the root's origin. A box centred at y = 0.5 with height 1 gives low 0 and
// high 1.
Extent extentOf(const BoxCollider& box) {
  return {box.center - box.size * 0.5f, box.center + box.size * 0.5f};
}

class DrivableCar : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [&](platform::Scene& scene) {
      root = &buildDrivableCar(scene, nullptr, GetParam());
    });
  }
  const ShowroomCar& car() const { return carCatalogue()[static_cast<std::size_t>(GetParam())]; }
  // Looks at the root's direct children only and gives null when none has the tag, so callers
  // assert on the result. A duplicate is reported as a failure without stopping the search, and
  // the last match is returned.
  GameObject* taggedChild(const std::string& tag) const {
    GameObject* found = nullptr;
    for (GameObject* child : root->children())
      if (child->tag == tag) {
        EXPECT_EQ(found, nullptr) << "two children tagged " << tag;
        found = child;
      }
    return found;
  }

  platform::DebugLog log;
  // The engine is built on the log, so the log has to be declared before it.
  platform::Engine engine{log};
  GameObject* root = nullptr;
};

TEST_P(DrivableCar, RootIsThePlayerWithItsBodyControllerAndDriver) {
  EXPECT_EQ(root->name, car().name);
  EXPECT_EQ(root->tag, "Player");
  EXPECT_EQ(engine.findWithTag("Player"), root);
  auto* body = root->getComponent<platform::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->mass, handlingFor(car()).mass);
  EXPECT_FALSE(body->isKinematic);
  // Low, between the axles: the car leans in turns but does not tip.
  EXPECT_GT(body->centerOfMass.y, car().look.wheelRadius);
  // The upper bound is relative to the wheel radius, so cars with larger wheels may carry their
  // mass higher.
  EXPECT_LT(body->centerOfMass.y, car().look.wheelRadius + 0.3f);
  EXPECT_FLOAT_EQ(body->centerOfMass.z, 0.0f);
  EXPECT_NE(root->getComponent<platform::PlayerDriver>(), nullptr);
  // The builder leaves this null; a scene with driving controls has to fill it in, as the level
  // scenes do.
  EXPECT_EQ(root->getComponent<platform::PlayerDriver>()->controls, nullptr);
  EXPECT_NE(root->findChild("Model/Body"), nullptr);
}

TEST_P(DrivableCar, BodyIsSolidAndTheBusTriggerWrapsIt) {
  GameObject* body = taggedChild("body");
  GameObject* bus = taggedChild("bus");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(bus, nullptr);
  const auto solids = body->getComponents<BoxCollider>();
  ASSERT_FALSE(solids.empty());
  const auto* wrap = bus->getComponent<BoxCollider>();
  ASSERT_NE(wrap, nullptr);
  EXPECT_TRUE(wrap->isTrigger);
  const Extent outer = extentOf(*wrap);
  float top = 0.0f;
  for (const BoxCollider* solid : solids) {
    EXPECT_FALSE(solid->isTrigger);
    const Extent inner = extentOf(*solid);
    for (int axis = 0; axis < 3; ++axis) {
      // Both comparisons are strict, so the trigger must stick out past every solid box on all six
      // sides; a face flush with the bodywork fails.
      EXPECT_LT(outer.low[axis], inner.low[axis]) << axis;
      EXPECT_GT(outer.high[axis], inner.high[axis]) << axis;
    }
    top = std::max(top, inner.high.y);
  }
  // The solid boxes reach the cabin's roof and stay clear of the ground.
  const CarLook& look = car().look;
  // The roof height is three heights stacked: a clearance of 0.2, a body of 0.7 and a cabin of 0.5
  // would put it at 1.4.
  EXPECT_FLOAT_EQ(top, look.groundClearance + look.body.y + look.cabin.y);
  for (const BoxCollider* solid : solids)
    EXPECT_GE(extentOf(*solid).low.y, look.groundClearance - 1e-5f);
}

TEST_P(DrivableCar, ControllerTakesTheWheelsFrontLeftFrontRightRearLeftRearRight) {
  auto* controller = root->getComponent<platform::CarController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->wheels.size(), 4u);
  ASSERT_EQ(controller->wheelMeshes.size(), 4u);
  const CarLook& look = car().look;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string side = kSides[i];
    platform::WheelCollider* wheel = controller->wheels[i];
    ASSERT_NE(wheel, nullptr) << side;
    EXPECT_EQ(wheel->gameObject().tag, "Wheel" + side);
    EXPECT_EQ(wheel->gameObject().parent(), root);
    ASSERT_NE(controller->wheelMeshes[i], nullptr) << side;
    EXPECT_EQ(controller->wheelMeshes[i]->name, "Wheel" + side);
    // Left wheels at negative x, front wheels ahead of the rear ones.
    EXPECT_EQ(wheel->center.x < 0.0f, side[1] == 'L') << side;
    // Comparing two truth values tests both directions at once: for "RL" the x check expects a
    // negative value, while this one expects z not to be positive.
    EXPECT_EQ(wheel->center.z > 0.0f, side[0] == 'F') << side;
    EXPECT_FLOAT_EQ(wheel->radius, look.wheelRadius);
    EXPECT_FLOAT_EQ(wheel->sideGrip, handlingFor(car()).sideGrip);
    // Settled under the car's weight, each hub sits where its tyre touches y = 0.
    wheel->compression =
        handlingFor(car()).mass * 9.81f / 4.0f / wheel->spring / wheel->suspensionDistance;
    // No physics step has run, so the test sets the compression itself, as a fraction of the
    // travel. A 1200 kg car puts 2943 N on each wheel; a spring of 30000 N/m gives way by 0.098 m,
    // which is 0.49 of a 0.2 m travel. The bounds leave room for the wheel to move both ways.
    EXPECT_GT(wheel->compression, 0.2f) << side;
    EXPECT_LT(wheel->compression, 0.6f) << side;
    // The hub position depends on the compression set above, so this check has to come after it.
    EXPECT_NEAR(wheel->hubPosition().y, look.wheelRadius, 1e-4f) << side;
    const Vec3 mesh = controller->wheelMeshes[i]->transform().localPosition;
    EXPECT_NEAR(wheel->hubPosition().x, mesh.x, 1e-4f) << side;
    EXPECT_NEAR(wheel->hubPosition().z, mesh.z, 1e-4f) << side;
  }
  const auto& handling = handlingFor(car());
  EXPECT_FLOAT_EQ(controller->maxSpeed, handling.maxSpeed);
  EXPECT_FLOAT_EQ(controller->motorForce, handling.motorForce);
  EXPECT_FLOAT_EQ(controller->brakeForce, handling.brakeForce);
  EXPECT_FLOAT_EQ(controller->maxSteerAngle, handling.maxSteerAngle);
  EXPECT_FLOAT_EQ(controller->highSpeedSteerAngle, handling.highSpeedSteerAngle);
}

TEST_P(DrivableCar, WheelMarkersAreSmallTriggersWhereTheTyresTouchTheGround) {
  auto* controller = root->getComponent<platform::CarController>();
  for (std::size_t i = 0; i < 4; ++i) {
    GameObject* marker = root->findChild(kSides[i]);
    ASSERT_NE(marker, nullptr) << kSides[i];
    auto* sphere = marker->getComponent<platform::SphereCollider>();
    ASSERT_NE(sphere, nullptr) << kSides[i];
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_FLOAT_EQ(sphere->radius, 0.15f);
    const Vec3 place = marker->transform().localPosition;
    EXPECT_FLOAT_EQ(place.y, 0.0f);
    // Markers are matched to wheels by name, through the shared index, and not by their order
    // among the children.
    EXPECT_FLOAT_EQ(place.x, controller->wheels[i]->center.x);
    EXPECT_FLOAT_EQ(place.z, controller->wheels[i]->center.z);
  }
  // In the order the parking checks name them.
  std::string order;
  for (GameObject* child : root->children())
    if (child->getComponent<platform::SphereCollider>() != nullptr) order += child->name + " ";
  // The order runs round the car, unlike the wheel array, which ends RL, RR. Since every direct
  // child with a sphere collider adds its name, an extra one would fail here too.
  EXPECT_EQ(order, "FL FR RR RL ");
}

// The range leaves out its upper end, so the cars are 0 to 5. The names go through caseName
// because a test name may not hold spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryCar, DrivableCar, ::testing::Range(0, 6), [](const auto& info) {
  return vondra::test::caseName(carCatalogue()[static_cast<std::size_t>(info.param)].name);
});

TEST(DrivableCarIndex, OutsideTheCatalogueLogsAndBuildsTheFreeCar) {
  platform::DebugLog log;
  platform::Engine engine(log);
  GameObject* root = nullptr;
  engine.loadSceneNow("Test",
                      [&](platform::Scene& scene) { root = &buildDrivableCar(scene, nullptr, 9); });
  // A bad index still yields a car, the first of the catalogue, so the builder can return a
  // reference in this case as well.
  EXPECT_EQ(root->name, carCatalogue()[0].name);
  EXPECT_TRUE(log.contains("No car 9 in the catalogue"));
}

// With the real physics the car comes to rest on its tyres, level, where it was put.
TEST(DrivableCarPhysics, SettlesOnItsTyresWhereItWasPut) {
  for (int index : {0, 1, 2, 3, 4, 5}) {
    // A new world for each car keeps the previous one from standing where the next is put.
    testing::PhysicsWorld world;
    GameObject* root = nullptr;
    world.load([&](platform::Scene& scene) {
      testing::addGround(scene);
      root = &buildDrivableCar(scene, nullptr, index);
      root->transform().localPosition = {3.0f, 0.0f, 7.0f};
    });
    world.seconds(3.0f);
    const Vec3 place = root->transform().position();
    EXPECT_NEAR(place.x, 3.0f, 0.02f) << index;
    // The root's origin is at ground level, so a car resting on its tyres has a root height of
    // about zero.
    EXPECT_NEAR(place.y, 0.0f, 0.05f) << index;
    EXPECT_NEAR(place.z, 7.0f, 0.02f) << index;
    // The y part of the up vector is the cosine of the tilt, so this tolerance allows about 2.5
    // degrees.
    EXPECT_NEAR(root->transform().up().y, 1.0f, 1e-3f) << index;
    auto* controller = root->getComponent<platform::CarController>();
    EXPECT_EQ(controller->groundedWheels(), 4) << index;
  }
}

}  // namespace
}  // namespace vondra::scenes
