// A car stuck against a wall or wedged on a ledge goes back to the road, with real physics.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

// All three begin with "CarController: Car was", the text one test looks for to rule out every
// kind of setback at once.
constexpr const char* kStuck = "CarController: Car was stuck; set back on its wheels";
constexpr const char* kWedged = "CarController: Car was wedged; set back on its wheels";
constexpr const char* kReset = "CarController: Car was reset; set back on its wheels";

// `centre` is the middle of the box, so a block stands on the ground when its y is half its
// height, as 1.5 for the 3 m wall.
GameObject& addBlock(Scene& s, const char* name, Vec3 centre, Vec3 size) {
  GameObject& block = s.createObject(name);
  block.transform().localPosition = centre;
  block.addComponent<BoxCollider>().size = size;
  return block;
}

struct CarStuckTest : ::testing::Test {
  PhysicsWorld world;
  CarController* car = nullptr;

  // Has to run first in each test: `car` is null until then. The second at the end gives the car
  // time to settle before it is driven.
  void load(bool wall) {
    world.load([&](Scene& s) {
      testing::addGround(s);
      if (wall) addBlock(s, "Wall", {0.0f, 1.5f, 30.0f}, {20.0f, 3.0f, 1.0f});
      // A post the car can be left balanced on, wheels in the air.
      addBlock(s, "Post", {40.0f, 0.45f, 0.0f}, {1.0f, 0.9f, 1.0f});
      testing::addTestCar(s, Vec3{0.0f, 0.0f, 0.0f});
    });
    car = world.object("Car").getComponent<CarController>();
    world.seconds(1.0f);
  }
  Vec3 position() const { return world.object("Car").transform().position(); }
  // Frames until `line` is logged, at most `seconds`; the seconds it took.
  float secondsUntil(const char* line, float seconds) {
    int frames = 0;
    while (world.logCount(line) == 0 && frames < static_cast<int>(seconds * 60.0f)) {
      world.frames(1);
      ++frames;
    }
    return static_cast<float>(frames) / 60.0f;
  }
};

TEST_F(CarStuckTest, PushingAgainstAWallItGoesBackWhereItLastDroveWell) {
  load(true);
  car->throttle = 1.0f;
  float atWall = 0.0f;
  // The wall's near face is at z 29.5, so 27 is just short of it. The time limit makes a car that
  // never arrives fail the assertion below instead of looping forever.
  while (position().z < 27.0f && atWall < 10.0f) {
    world.frames(1);
    atWall += 1.0f / 60.0f;
  }
  ASSERT_GE(position().z, 27.0f) << "it reaches the wall";
  const float took = secondsUntil(kStuck, 10.0f);
  ASSERT_EQ(world.logCount(kStuck), 1);
  // The clock starts as the car passes z 27, not when its progress ends, so the bounds leave room
  // on both sides of 4 s.
  EXPECT_GE(took, 3.5f) << "4 s without a metre of progress";
  EXPECT_LE(took, 4.6f);
  EXPECT_LT(position().z, 27.0f) << "back from the wall, on the road it came along";
  EXPECT_GT(position().z, 5.0f) << "where it last drove well, not at the start";
  EXPECT_LT(glm::length(world.object("Car").getComponent<Rigidbody>()->velocity), 0.01f);
}

TEST_F(CarStuckTest, DrivingFreelyOrStandingStillIsNotStuck) {
  load(false);
  car->throttle = 1.0f;
  car->steer = 1.0f;  // round and round, under way all the time
  world.seconds(10.0f);
  car->throttle = 0.0f;
  car->steer = 0.0f;
  world.seconds(10.0f);  // parked: no throttle, four wheels down
  EXPECT_EQ(world.logCount("CarController: Car was"), 0);
}

TEST_F(CarStuckTest, WedgedOnALedgeItGoesBackToTheRoad) {
  load(false);
  car->throttle = 1.0f;
  world.seconds(2.0f);
  car->throttle = 0.0f;
  const Vec3 drivenAt = position();
  // The car ends up on the post, its wheels hanging.
  car->placeAt(Vec3{40.0f, 0.6f, 0.0f}, identityRotation());
  world.seconds(1.0f);
  // Makes sure the car really hangs on the post before the wait is measured.
  ASSERT_LE(car->groundedWheels(), 2);
  const float took = secondsUntil(kWedged, 8.0f);
  ASSERT_EQ(world.logCount(kWedged), 1);
  // One second has already passed on the post, so this means at least 3.5 s since it was put
  // there.
  EXPECT_GE(took, 2.5f);
  EXPECT_LT(glm::length(position() - drivenAt), 15.0f) << "back on its way, off the post";
  // The drive began at x 0, 40 m from the post, so a car still near the post fails here.
  EXPECT_GT(glm::length(position() - Vec3{40.0f, 0.0f, 0.0f}), 20.0f);
  world.seconds(1.0f);
  EXPECT_EQ(car->groundedWheels(), 4);
}

TEST_F(CarStuckTest, ResetSetsItBackAtOnce) {
  load(false);
  car->throttle = 1.0f;
  world.seconds(2.0f);
  car->throttle = 0.0f;
  world.seconds(4.0f);
  const Vec3 stoppedAt = position();
  car->resetToRoad();
  // No frame has run since the call, so the reset must take effect within it.
  EXPECT_EQ(world.logCount(kReset), 1);
  EXPECT_LT(position().z, stoppedAt.z) << "back where it last drove well";
  EXPECT_LT(glm::length(world.object("Car").getComponent<Rigidbody>()->velocity), 0.01f);
}

}  // namespace
}  // namespace vondra::platform
