// The "ProvingGround" scene: it loads by name from the game's build list, holds what the
// autopilot and a driver need, and its guide leads through the gate into the parking box.

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/build_list.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/proving_ground_guide.h"
#include "support/physics_world.h"

namespace vondra::scenes {
namespace {

using platform::GameObject;
using platform::Vec3;
constexpr float kFrame = 1.0f / 60.0f;

// The fixture loads the scene from the build list and keeps the guide, the player's car, the gate
// and the parking box. Tests place the car by hand and report the gate contact themselves, so the
// guide can be led through a whole run without steering. The physics test at the end uses its own
// world instead.
class ProvingGround : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setBuildList(buildList());
    const int index = engine.sceneIndex(kProvingGround);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use these
    // pointers without checking them again.
    ASSERT_GE(index, 0);
    engine.loadSceneNow(index);
    guide = engine.findObjectOfType<ProvingGroundGuide>();
    ASSERT_NE(guide, nullptr);
    car = engine.findWithTag("Player");
    ASSERT_NE(car, nullptr);
    gate = engine.find("Gate");
    parkingBox = engine.find("ParkingBox");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(parkingBox, nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // The car (and with it its wheel markers) at `place`, turned by `yawDegrees`.
  void putCarAt(const Vec3& place, float yawDegrees = 0.0f) {
    car->transform().localPosition = place;
    car->transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  }
  void driveThroughTheGate() {
    auto* body = car->findChild("body")->getComponent<platform::BoxCollider>();
    // The contact is handed straight to the dispatcher, so the crossing does not depend on the car
    // moving through the trigger. It uses the collider on the car's "body" child.
    engine.service<platform::ContactDispatcher>().enter(
        *gate->getComponent<platform::BoxCollider>(), *body);
  }

  platform::DebugLog log;
  platform::Engine engine{log};
  ProvingGroundGuide* guide = nullptr;
  GameObject* car = nullptr;
  GameObject* gate = nullptr;
  GameObject* parkingBox = nullptr;
};

TEST_F(ProvingGround, LoadsByNameWithItsTrackPiecesAndTheFreeCarAtTheStart) {
  EXPECT_EQ(engine.activeScene().name(), kProvingGround);
  EXPECT_EQ(car->name, carCatalogue()[0].name);
  GameObject* start = engine.find("Start");
  ASSERT_NE(start, nullptr);
  // No frame has run yet, so this compares the place the scene gave the car, before anything could
  // move it.
  EXPECT_EQ(car->transform().position(), start->transform().position());

  const auto* opening = gate->getComponent<platform::BoxCollider>();
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->isTrigger);
  EXPECT_GT(opening->size.x, 5.0f);  // across a lane
  ASSERT_NE(parkingBox->getComponent<platform::BoxCollider>(), nullptr);
  EXPECT_TRUE(parkingBox->getComponent<platform::BoxCollider>()->isTrigger);

  // Solid ground, a ramp, walls and cones, none of them moving.
  const auto* ground = engine.find("Ground")->getComponent<platform::BoxCollider>();
  ASSERT_NE(ground, nullptr);
  EXPECT_FALSE(ground->isTrigger);
  EXPECT_FLOAT_EQ(ground->center.y + ground->size.y * 0.5f, 0.0f);  // the top is y = 0
  const auto* ramp = engine.find("Ramp")->getComponent<platform::MeshCollider>();
  ASSERT_NE(ramp, nullptr);
  // Three indices make one triangle, so the count must divide by 3, and each index must name an
  // existing vertex.
  EXPECT_EQ(ramp->triangles.size() % 3, 0u);
  for (std::uint32_t vertex : ramp->triangles) EXPECT_LT(vertex, ramp->vertices.size());
  EXPECT_GE(engine.find("Walls")->childCount(), 3u);
  EXPECT_GE(engine.find("Cones")->childCount(), 3u);
  for (const char* holder : {"Walls", "Cones"})
    for (GameObject* piece : engine.find(holder)->children()) {
      EXPECT_NE(piece->getComponent<platform::BoxCollider>(), nullptr) << piece->name;
      // The search goes up through the parents as well, so a rigidbody on the holder would also
      // fail the check; it could set the pieces moving.
      EXPECT_EQ(piece->getComponentInParent<platform::Rigidbody>(), nullptr) << piece->name;
    }
}

TEST_F(ProvingGround, CameraFollowsThePlayersCarFromBehind) {
  platform::Camera* lens = platform::Camera::main(engine);
  ASSERT_NE(lens, nullptr);
  EXPECT_EQ(lens->gameObject().tag, "MainCamera");
  auto* follow = lens->gameObject().getComponent<platform::VehicleCamera>();
  ASSERT_NE(follow, nullptr);
  // The camera needs one frame to take up the car and move to its place behind it.
  frames(1);
  EXPECT_EQ(follow->followed(), car);
  const Vec3 toCar = car->transform().position() - lens->transform().position();
  EXPECT_GT(glm::dot(toCar, car->transform().forward()), 0.0f);  // the car is ahead
  // Both directions have length 1, so the dot product is the cosine of the angle between them;
  // above 0.9 means less than about 26 degrees apart.
  EXPECT_GT(glm::dot(lens->transform().forward(), car->transform().forward()), 0.9f);
}

TEST_F(ProvingGround, GuideLeadsThroughTheGateThenFinishesWhenTheCarStandsInTheBox) {
  frames(1);
  EXPECT_EQ(guide->nextTarget(), gate);
  EXPECT_FALSE(guide->finished());

  // Standing in the box before the gate is not the end of the run.
  putCarAt(parkingBox->transform().position());
  frames(1);
  EXPECT_FALSE(guide->finished());

  putCarAt(gate->transform().position());
  driveThroughTheGate();
  // The target changes with the contact itself; no frame has run since the gate was crossed.
  EXPECT_EQ(guide->nextTarget(), parkingBox);
  EXPECT_LT(guide->targetSpeed(), 10.0f);  // slower into the box

  struct Case {
    const char* what;
    Vec3 offset;
    float yaw;
    float speed;
    bool finished;
  };
  // The offsets are measured from the centre of the box. The first four cases each break one
  // condition, either the place or the standstill. The last one is slightly off in place, angle
  // and speed, and must still pass. It has to stay last, because the check after the loop expects
  // a finished run.
  const Case cases[] = {
      {"beside the box", {3.0f, 0.0f, 0.0f}, 0.0f, 0.0f, false},
      {"half in, the front wheels over the line", {0.0f, 0.0f, 3.0f}, 0.0f, 0.0f, false},
      {"half out to the side", {1.5f, 0.0f, 0.0f}, 0.0f, 0.0f, false},
      {"in the box but rolling", {0.0f, 0.0f, 0.0f}, 0.0f, 2.0f, false},
      {"standing in the box", {0.3f, 0.0f, -0.5f}, 5.0f, 0.05f, true},
  };
  auto* body = car->getComponent<platform::Rigidbody>();
  for (const Case& c : cases) {
    putCarAt(parkingBox->transform().position() + c.offset, c.yaw);
    // Set after the car is placed, because its forward direction depends on the yaw just given.
    body->velocity = car->transform().forward() * c.speed;
    frames(1);
    EXPECT_EQ(guide->finished(), c.finished) << c.what;
  }
  EXPECT_EQ(guide->nextTarget(), nullptr);  // nothing left to drive to
}

// With the real physics the car stands still at the start until it is driven.
TEST(ProvingGroundPhysics, CarRestsOnTheGroundAtTheStart) {
  testing::PhysicsWorld world;
  world.engine->setBuildList(buildList());
  world.engine->loadSceneNow(world.engine->sceneIndex(kProvingGround));
  // Two seconds let the suspension settle. The distance checked below includes height, so a car
  // that sank or hung in the air by more than 0.05 would fail as well as one that rolled away.
  world.seconds(2.0f);
  GameObject* car = world.engine->findWithTag("Player");
  ASSERT_NE(car, nullptr);
  const Vec3 start = world.object("Start").transform().position();
  EXPECT_NEAR(glm::distance(car->transform().position(), start), 0.0f, 0.05f);
  EXPECT_EQ(car->getComponent<platform::CarController>()->groundedWheels(), 4);
}

}  // namespace
}  // namespace vondra::scenes
