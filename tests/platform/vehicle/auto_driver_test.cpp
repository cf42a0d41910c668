/*
 * Lets an AutoDriver steer a test car through simulated physics and checks where it goes. Each
 * test builds a ground, a car and its own markers, then gives the driver a target or waypoints and
 * advances the world frame by frame. Outcomes are checked with loose bounds on time, distance and
 * speed, not exact paths. The last two tests look at the controls themselves: who writes them, and
 * who lets go of them.
 */
#include "platform/vehicle/auto_driver.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/physics/box_collider.h"
#include "platform/vehicle/car_controller.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

GameObject& addMarker(Scene& s, const std::string& name, const Vec3& at) {
  GameObject& marker = s.createObject(name);
  marker.transform().localPosition = at;
  return marker;
}

// Height is left out, so a car whose origin rides above or below the marker is still judged by
// ground distance.
float flatDistance(const GameObject& a, const GameObject& b) {
  Vec3 d = a.transform().position() - b.transform().position();
  d.y = 0.0f;
  return glm::length(d);
}

struct AutoDriverTest : ::testing::Test {
  PhysicsWorld world;
  AutoDriver* driver = nullptr;

  // The driver is looked up only after loading, so goals are set on it by the tests afterwards.
  // Calling this a second time would replace the pointer.
  void build(const std::function<void(Scene&)>& more) {
    world.load([&](Scene& s) {
      testing::addGround(s);
      testing::addTestCar(s, Vec3{0.0f}).addComponent<AutoDriver>();
      more(s);
    });
    driver = world.object("Car").getComponent<AutoDriver>();
  }
  // Frames until the driver says it arrived, at most `limit` seconds; the seconds it took.
  float driveUntilArrived(float limit) {
    // Arriving in the last frame of a 60 second limit gives 3599 / 60, just under 60, while never
    // arriving gives exactly 60. Callers can thus tell failure from success with a strict
    // less-than.
    for (int frame = 0; frame < static_cast<int>(limit * 60.0f); ++frame) {
      world.frames(1);
      if (driver->arrived()) return static_cast<float>(frame) / 60.0f;
    }
    return limit;
  }
};

TEST_F(AutoDriverTest, DrivesToATargetBehindItAndStopsThere) {
  // Behind and to the side: it has to turn round.
  build([](Scene& s) { addMarker(s, "Goal", Vec3{-25.0f, 0.0f, -30.0f}); });
  driver->target = &world.object("Goal");
  driver->targetSpeed = 10.0f;
  const float took = driveUntilArrived(60.0f);
  EXPECT_LT(took, 40.0f);
  EXPECT_LT(flatDistance(world.object("Car"), world.object("Goal")), driver->arriveDistance + 0.5f);
  world.seconds(2.0f);
  EXPECT_LT(world.object("Car").getComponent<CarController>()->speed(), 0.3f) << "stays stopped";
}

TEST_F(AutoDriverTest, FollowsWaypointsInOrderAndLoops) {
  build([](Scene& s) {
    addMarker(s, "A", Vec3{0.0f, 0.0f, 40.0f});
    addMarker(s, "B", Vec3{40.0f, 0.0f, 40.0f});
    addMarker(s, "C", Vec3{40.0f, 0.0f, 0.0f});
    addMarker(s, "D", Vec3{0.0f, 0.0f, 0.0f});
  });
  for (const char* name : {"A", "B", "C", "D"}) driver->waypoints.push_back(&world.object(name));
  driver->loop = true;
  driver->targetSpeed = 14.0f;
  // Holds an entry only when the current waypoint changes, not one for each frame, so neighbouring
  // entries always differ.
  std::vector<std::size_t> visited;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    world.frames(1);
    if (visited.empty() || visited.back() != driver->currentWaypoint())
      visited.push_back(driver->currentWaypoint());
  }
  // Starting at waypoint 0, six entries would be 0, 1, 2, 3, 0, 1: a full lap and the start of the
  // next. The modulo below accepts the step from 3 back to 0.
  ASSERT_GE(visited.size(), 6u) << "more than one lap in a minute";
  for (std::size_t i = 1; i < visited.size(); ++i)
    EXPECT_EQ(visited[i], (visited[i - 1] + 1) % 4) << "in order";
  EXPECT_GT(world.object("Car").transform().up().y, 0.9f);
}

TEST_F(AutoDriverTest, BacksOutWhenAWallStopsIt) {
  build([](Scene& s) {
    GameObject& wall = s.createObject("Wall");
    // The wall stands across the straight line from the car at z = 0 to the goal at z = 30, so
    // driving straight ahead cannot succeed.
    wall.transform().localPosition = Vec3{0.0f, 1.5f, 6.0f};
    wall.addComponent<BoxCollider>().size = Vec3{6.0f, 3.0f, 1.0f};
    addMarker(s, "Goal", Vec3{0.0f, 0.0f, 30.0f});
  });
  driver->target = &world.object("Goal");
  const float took = driveUntilArrived(60.0f);
  EXPECT_LT(took, 60.0f) << "found its way round the wall";
}

TEST_F(AutoDriverTest, NoGoalBrakesAndDisabledLetsGo) {
  build([](Scene&) {});
  auto* car = world.object("Car").getComponent<CarController>();
  world.frames(2);
  EXPECT_EQ(car->throttle, 0.0f);
  EXPECT_EQ(car->brake, 1.0f);
  // No frame runs between this and the check, so the brake must be released by the disabling
  // itself.
  driver->setEnabled(false);
  EXPECT_EQ(car->brake, 0.0f);
}

TEST_F(AutoDriverTest, NotDrivingItWishesWithoutTouchingTheControls) {
  build([](Scene& s) { addMarker(s, "Goal", Vec3{-30.0f, 0.0f, 30.0f}); });
  driver->target = &world.object("Goal");
  driver->drives = false;
  auto* car = world.object("Car").getComponent<CarController>();
  // Odd values that the driver would not wish for here, so any write to the controls shows up.
  car->steer = 0.1f;
  car->throttle = 0.2f;
  world.frames(2);
  EXPECT_LT(driver->wish().steer, -0.5f) << "the goal is ahead on the left";
  EXPECT_GT(driver->wish().throttle, 0.5f);
  EXPECT_FLOAT_EQ(car->steer, 0.1f) << "the controls stay as the other driver left them";
  EXPECT_FLOAT_EQ(car->throttle, 0.2f);
  driver->setEnabled(false);
  EXPECT_FLOAT_EQ(car->throttle, 0.2f) << "nor does it let go of controls it never held";
  driver->setEnabled(true);
  driver->drives = true;
  world.frames(1);
  EXPECT_FLOAT_EQ(car->steer, driver->wish().steer) << "driving again, it steers";
}

}  // namespace
}  // namespace vondra::platform
