#include "platform/vehicle/vehicle_camera.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/vehicle/car_controller.h"

namespace vondra::platform {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(VehicleCamera, SitsBehindAndAboveTheCarLookingAtIt) {
  DebugLog log;
  Engine engine(log);
  GameObject* car = nullptr;
  VehicleCamera* camera = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    car = &s.createObject("Car");
    car->transform().localPosition = {10, 0, 5};
    car->transform().setLocalEulerAngles({0, 90, 0});  // facing +x
    camera = &s.createObject("Camera").addComponent<VehicleCamera>();
    camera->target = car;
  });
  engine.frame(1.0f / 60);
  expectNear(camera->transform().position(), {4, 2, 5}, "position");
  const Vec3 toCar = glm::normalize(Vec3{10, 0, 5} - Vec3{4, 2, 5});
  expectNear(camera->transform().forward(), toCar, "looks at the car");

  car->transform().localPosition = {10, 0, 20};
  engine.frame(1.0f / 60);
  expectNear(camera->transform().position(), {4, 2, 20}, "follows");
  EXPECT_EQ(VehicleCamera::staticType().findField("target")->object(*camera, 0), car);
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
