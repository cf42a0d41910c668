#include "platform/vehicle/vehicle_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"

namespace vondra::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A camera and cars made by the test; the camera is made last, as a level builds it.
struct Chase {
  DebugLog log;
  Engine engine{log};
  VehicleCamera* camera = nullptr;

  GameObject& car(Scene& scene, const char* name, const Vec3& place, float yaw = 0.0f,
                  const char* tag = "Player") {
    GameObject& object = scene.createObject(name);
    object.tag = tag;
    object.transform().localPosition = place;
    object.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    return object;
  }
  void addCamera(Scene& scene) {
    camera = &scene.createObject("Camera").addComponent<VehicleCamera>();
    camera->lookHeight = 0.0f;
  }
  void frames(int n, float seconds = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(seconds);
  }
  Vec3 eye() const { return camera->transform().position(); }
};

TEST(VehicleCamera, FollowsTheShownPlayerCarWhenItHasNoTarget) {
  Chase chase;
  GameObject *first = nullptr, *second = nullptr, *other = nullptr;
  chase.engine.loadSceneNow("Test", [&](Scene& s) {
    other = &chase.car(s, "Traffic", {40, 0, 0}, 0.0f, "Untagged");
    first = &chase.car(s, "First", {10, 0, 5}, 90.0f);  // facing +x
    second = &chase.car(s, "Second", {-20, 0, 0});
    second->setActive(false);
    chase.addCamera(s);
  });
  chase.frames(1);
  EXPECT_EQ(chase.camera->followed(), first);
  expectNear(chase.eye(), {4, 2, 5}, 1e-4f, "behind and above the first car");
  const Vec3 toCar = glm::normalize(Vec3{10, 0, 5} - Vec3{4, 2, 5});
  expectNear(chase.camera->transform().forward(), toCar, 1e-4f, "looks at it");

  // The level shows another car: the camera goes to it at once.
  first->setActive(false);
  second->setActive(true);
  chase.frames(1);
  EXPECT_EQ(chase.camera->followed(), second);
  expectNear(chase.eye(), {-20, 2, -6}, 1e-4f, "behind the second car");

  // A target set by the scene wins over the player's car.
  chase.camera->target = other;
  chase.frames(1);
  EXPECT_EQ(chase.camera->followed(), other);
  EXPECT_EQ(VehicleCamera::staticType().findField("target")->object(*chase.camera, 0), other);
}

// The car jumps 20 m ahead; the camera closes in the same whatever the frame rate, and holds
// still while the game is paused.
TEST(VehicleCamera, EasesAfterTheCarAtTheSameRateWhateverTheFrameRate) {
  Vec3 after[2];
  const int fps[] = {60, 25};
  for (int run = 0; run < 2; ++run) {
    Chase chase;
    GameObject* car = nullptr;
    chase.engine.loadSceneNow("Test", [&](Scene& s) {
      car = &chase.car(s, "Car", {0, 0, 0});
      chase.addCamera(s);
    });
    chase.frames(1);
    car->transform().localPosition = {0, 0, 20};
    const Vec3 wanted{0, 2, 14};
    float gap = glm::distance(chase.eye(), wanted);
    for (int i = 0; i < fps[run]; ++i) {  // one second
      chase.frames(1, 1.0f / static_cast<float>(fps[run]));
      const float now = glm::distance(chase.eye(), wanted);
      EXPECT_LT(now, gap) << fps[run] << " fps, frame " << i;
      gap = now;
    }
    after[run] = chase.eye();
    EXPECT_GT(gap, 0.1f);  // eased, not jumped

    chase.engine.time().timeScale = 0.0f;
    chase.frames(30);
    expectNear(chase.eye(), after[run], 1e-6f, "paused");
    chase.engine.time().timeScale = 1.0f;
    chase.frames(240);
    expectNear(chase.eye(), wanted, 1e-2f, "arrived");
    EXPECT_GT(glm::dot(chase.camera->transform().forward(), Vec3{0, 0, 1}), 0.9f);
  }
  expectNear(after[0], after[1], 1e-3f, "60 fps and 25 fps");
}

// Straight above the car there is no view to take: the camera keeps the one it had, and a car
// gone wild (not a number) does not spoil it either.
TEST(VehicleCamera, WithNoViewToTakeKeepsItsLastRotation) {
  Chase chase;
  GameObject* car = nullptr;
  chase.engine.loadSceneNow("Test", [&](Scene& s) {
    car = &chase.car(s, "Car", {0, 0, 0});
    chase.addCamera(s);
  });
  chase.frames(1);
  const Quat before = chase.camera->transform().rotation();
  chase.camera->distance = 0.0f;
  chase.frames(120);
  const Quat during = chase.camera->transform().rotation();
  EXPECT_NEAR(std::abs(glm::dot(during, before)), 1.0f, 1e-5f);
  expectNear(chase.eye(), {0, 2, 0}, 1e-2f, "over the car");

  const Vec3 eye = chase.eye();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  car->transform().localPosition = {nan, 0, 0};
  chase.frames(3);
  expectNear(chase.eye(), eye, 1e-6f, "stays put");
  EXPECT_NEAR(std::abs(glm::dot(chase.camera->transform().rotation(), before)), 1.0f, 1e-5f);
}

// A flat surface at `height` that every ray down from above it hits; the hit names `hit` (a
// collider of a body, or none for the ground).
class FlatGround : public PhysicsBackend {
 public:
  FlatGround(float height, Collider* hit) : height_(height), hit_(hit) {}
  void colliderOn(Collider&) override {}
  void colliderOff(Collider&) override {}
  void bodyOn(Rigidbody&) override {}
  void bodyOff(Rigidbody&) override {}
  void step(float) override {}
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance) const override {
    if (direction.y >= 0.0f || origin.y < height_ || origin.y - height_ > maxDistance) return {};
    return RaycastHit{{origin.x, height_, origin.z}, {0, 1, 0}, origin.y - height_, hit_};
  }

 private:
  float height_;
  Collider* hit_;
};

TEST(VehicleCamera, StaysAboveTheCarAndTheGroundUnderIt) {
  struct Case {
    const char* what;
    float height;                 // the camera's wish
    std::optional<float> ground;  // under the eye
    bool groundIsABody;
    float lowest;  // the eye's height, at least
  };
  const Case cases[] = {
      {"asked to sit under the car", -3.0f, std::nullopt, false, 10.5f},
      {"the ground rises behind the car", 1.0f, 11.8f, false, 12.3f},
      {"a roof high over the eye is no ground", 1.0f, 16.0f, false, 11.0f},
      {"another car under the eye is no ground", 1.0f, 11.8f, true, 11.0f},
  };
  for (const Case& c : cases) {
    Chase chase;
    GameObject* car = nullptr;
    chase.engine.loadSceneNow("Test", [&](Scene& s) {
      car = &chase.car(s, "Car", {0, 10, 0});
      chase.car(s, "Other", {0, 11.8f, -6}, 0.0f, "Untagged").addComponent<Rigidbody>();
      chase.addCamera(s);
    });
    Collider* hit = nullptr;
    if (c.groundIsABody) hit = &chase.engine.find("Other")->addComponent<BoxCollider>();
    if (c.ground) Physics::install(chase.engine, std::make_unique<FlatGround>(*c.ground, hit));
    chase.camera->height = c.height;
    for (int i = 0; i < 60; ++i) {
      chase.frames(1);
      ASSERT_GE(chase.eye().y, c.lowest - 1e-4f) << c.what << ", frame " << i;
    }
    EXPECT_NEAR(chase.eye().y, c.lowest, 1e-3f) << c.what;
    EXPECT_EQ(chase.camera->followed(), car);
  }
}

TEST(CarController, MeasuresTheSpeedItReallyMoved) {
  DebugLog log;
  Engine engine(log);
  CarController* controller = nullptr;
  engine.loadSceneNow(
      "Test", [&](Scene& s) { controller = &s.createObject("Car").addComponent<CarController>(); });
  engine.frame(0.1f);
  EXPECT_FLOAT_EQ(controller->speed(), 0.0f);
  controller->transform().localPosition += Vec3{3, 0, 4};  // 5 m in 0.1 s
  engine.frame(0.1f);
  EXPECT_NEAR(controller->speed(), 50.0f, 1e-3f);
  engine.time().timeScale = 0.0f;  // paused: the last speed stays
  engine.frame(0.1f);
  EXPECT_NEAR(controller->speed(), 50.0f, 1e-3f);
}

}  // namespace
}  // namespace vondra::platform
