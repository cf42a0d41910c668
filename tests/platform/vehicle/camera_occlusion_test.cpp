#include "platform/vehicle/camera_occlusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/box_collider.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

// The test car at the origin facing +z on flat ground, and a follow camera 6 m behind it, 2 m
// up, looking at a point 1 m over the car: its line of sight runs from (0, 1, 0) to (0, 2, -6).
struct Followed {
  PhysicsWorld world;
  GameObject* car = nullptr;
  VehicleCamera* camera = nullptr;

  explicit Followed(bool withCamera = true) {
    world.load([&](Scene& s) {
      testing::addGround(s);
      car = &testing::addTestCar(s, Vec3{0.0f});
      if (!withCamera) return;
      camera = &s.createObject("Camera").addComponent<VehicleCamera>();
      camera->target = car;
      camera->distance = 6.0f;
      camera->height = 2.0f;
      camera->lookHeight = 1.0f;
    });
    world.seconds(0.5f);  // settle on the springs
  }
  // A static box standing on the ground, `size` wide, high and deep, turned by `yaw` degrees.
  GameObject& prop(const Vec3& foot, const Vec3& size, float yaw = 0.0f) {
    GameObject& object = world.engine->activeScene().createObject("Prop");
    object.transform().localPosition = foot + Vec3{0.0f, size.y * 0.5f, 0.0f};
    object.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    object.addComponent<BoxCollider>().size = size;
    return object;
  }
  Vec3 eye() const { return camera->transform().position(); }
  Vec3 carAt() const { return car->transform().position(); }
  float behind() const {
    Vec3 gap = eye() - carAt();
    gap.y = 0.0f;
    return glm::length(gap);
  }
  CarController& controls() const { return *car->getComponent<CarController>(); }
};

// What stands 3 m behind the car, across the camera's line of sight: solid things pull the eye
// in front of them, thin props are looked past.
TEST(CameraOcclusion, PullsInFrontOfSolidsAndLooksPastThinProps) {
  struct Case {
    const char* what;
    Vec3 size;
    float yaw;
    bool blocks;
  };
  const Case cases[] = {
      {"a wall", {8.0f, 4.0f, 0.3f}, 0.0f, true},
      {"a fence, low and thin but long", {6.0f, 2.2f, 0.15f}, 0.0f, true},
      {"a parked car's box", {1.8f, 1.6f, 4.2f}, 90.0f, true},
      {"a lamp post", {0.35f, 6.0f, 0.35f}, 0.0f, false},
      {"a tree's trunk turned on its foot", {0.46f, 3.0f, 0.46f}, 45.0f, false},
  };
  for (const Case& c : cases) {
    Followed view;
    view.world.frames(30);
    ASSERT_NEAR(view.eye().z, -6.0f, 0.05f) << c.what;
    view.prop({0.0f, 0.0f, -3.0f}, c.size, c.yaw);
    view.world.frames(3);  // the physics world takes the new prop in at its next step
    const Vec3 pivot = view.carAt() + Vec3{0.0f, 1.0f, 0.0f};
    const auto blocker = firstBlocker(view.world.engine->service<Physics>(), pivot,
                                      pivot + Vec3{0.0f, 1.0f, -6.0f}, *view.car, {});
    EXPECT_EQ(blocker.has_value(), c.blocks) << c.what;
    if (c.blocks) {
      EXPECT_GT(view.eye().z, -3.0f + 0.1f) << c.what << ": in front of it at once";
      EXPECT_LT(view.eye().z, 0.0f) << c.what << ": still behind the car";
      EXPECT_FALSE(
          firstBlocker(view.world.engine->service<Physics>(), pivot, view.eye(), *view.car, {}))
          << c.what << ": nothing between the eye and the car";
    } else {
      EXPECT_NEAR(view.eye().z, -6.0f, 0.05f) << c.what << ": the eye stays where it was";
    }
  }
}

// The wall goes; the eye eases back out to its distance instead of jumping there.
TEST(CameraOcclusion, EasesOutAgainWhenTheWayIsClear) {
  Followed view;
  GameObject& wall = view.prop({0.0f, 0.0f, -3.0f}, {8.0f, 4.0f, 0.3f});
  view.world.frames(30);
  const float pulled = view.behind();
  ASSERT_LT(pulled, 3.0f);
  wall.setActive(false);
  view.world.frames(1);
  EXPECT_GT(view.behind(), pulled);
  EXPECT_LT(view.behind(), 5.0f) << "eased, not jumped";
  view.world.seconds(3.0f);
  EXPECT_NEAR(view.behind(), 6.0f, 0.05f);
}

// Full throttle for six seconds: the camera keeps its distance at any speed, and looks further
// ahead the faster the car goes.
TEST(CameraOcclusion, KeepsItsDistanceAtSpeedAndLooksAhead) {
  Followed view;
  view.controls().throttle = 1.0f;
  float lookAheadSlow = 0.0f;
  for (int frame = 0; frame < 360; ++frame) {
    view.world.frames(1);
    if (frame > 30) {
      ASSERT_NEAR(view.behind(), 6.0f, 0.3f) << "frame " << frame;
    }
    // Where the view's middle reaches the height it looks at, ahead of the car.
    const Vec3 look = view.camera->transform().forward();
    const float reach = (view.carAt().y + 1.0f - view.eye().y) / look.y;
    const float ahead = view.eye().z + look.z * reach - view.carAt().z;
    if (frame == 30) lookAheadSlow = ahead;
  }
  ASSERT_GT(view.controls().forwardSpeed(), 15.0f);
  const Vec3 look = view.camera->transform().forward();
  const float reach = (view.carAt().y + 1.0f - view.eye().y) / look.y;
  const float ahead = view.eye().z + look.z * reach - view.carAt().z;
  EXPECT_GT(ahead, lookAheadSlow + 3.0f);
}

// Reversing, the car never comes up to the lens: the camera rises, keeps its distance and
// looks at the ground behind the car, with the car still in view.
TEST(CameraOcclusion, RisesAndShowsTheWayBackWhenReversing) {
  Followed view;
  view.world.frames(30);
  const float standing = view.eye().y - view.carAt().y;
  view.controls().throttle = -1.0f;
  for (int frame = 0; frame < 180; ++frame) {
    view.world.frames(1);
    ASSERT_GT(view.behind(), 5.5f) << "frame " << frame;
  }
  ASSERT_LT(view.controls().forwardSpeed(), -3.0f);
  EXPECT_GT(view.eye().y - view.carAt().y, standing + 1.8f);
  const Vec3 look = view.camera->transform().forward();
  ASSERT_LT(look.y, 0.0f);
  const float ground = view.eye().z + look.z * ((view.carAt().y - view.eye().y) / look.y);
  EXPECT_LT(ground, view.carAt().z - 0.5f) << "the view's middle meets the ground behind the car";
  EXPECT_GT(ground, view.eye().z);
  const Vec3 toCar = glm::normalize(view.carAt() - view.eye());
  EXPECT_GT(glm::dot(toCar, look), std::cos(glm::radians(25.0f))) << "the car stays in view";
}

// The camera only reads the world: a reversing, turning car goes exactly the same way with a
// follow camera pulling in against a wall as with no camera at all.
TEST(CameraOcclusion, LeavesTheCarsPathAsItWas) {
  Vec3 end[2];
  for (int run = 0; run < 2; ++run) {
    Followed view(run == 0);
    view.prop({0.0f, 0.0f, -4.0f}, {8.0f, 4.0f, 0.3f});
    view.prop({-2.0f, 0.0f, -8.0f}, {0.3f, 4.0f, 0.3f});
    view.controls().throttle = -0.6f;
    view.controls().steer = 0.5f;
    view.world.seconds(1.5f);
    end[run] = view.carAt();
  }
  EXPECT_EQ(end[0], end[1]);
}

}  // namespace
}  // namespace vondra::platform
