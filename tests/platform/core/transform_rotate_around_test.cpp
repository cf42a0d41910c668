// Transform::rotateAround: the position swings round the point, the rotation turns with it,
// under parents too, and the rotation stays a unit quaternion over many small steps.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class RotateAround : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Yard", [&](Scene& scene) {
      parent = &scene.createObject("Parent");
      object = &scene.createObject("Object", parent);
    });
  }
  DebugLog log;
  Engine engine{log};
  GameObject* parent = nullptr;
  GameObject* object = nullptr;
};

TEST_F(RotateAround, SwingsThePositionRoundThePointAndTurnsTheObjectWithIt) {
  object->transform().setPosition({3.0f, 1.0f, 2.0f});
  object->transform().rotateAround({2.0f, 0.0f, 2.0f}, {0.0f, 1.0f, 0.0f}, 90.0f);
  // A quarter turn about up takes +x to -z.
  expectNear(object->transform().position(), {2.0f, 1.0f, 1.0f});
  expectNear(object->transform().forward(), {1.0f, 0.0f, 0.0f});
}

TEST_F(RotateAround, WorksInWorldTermsUnderAMovedAndTurnedParent) {
  parent->transform().localPosition = {10.0f, 0.0f, -4.0f};
  parent->transform().setLocalEulerAngles({0.0f, 30.0f, 0.0f});
  object->transform().setPosition({12.0f, 0.5f, -4.0f});
  object->transform().rotateAround({10.0f, 0.0f, -4.0f}, {0.0f, 2.0f, 0.0f}, 180.0f);
  expectNear(object->transform().position(), {8.0f, 0.5f, -4.0f});
  // It faced the parent's way, 30 degrees right of +z; now the opposite way.
  expectNear(object->transform().forward(), {-0.5f, 0.0f, -std::sqrt(3.0f) / 2.0f});
}

TEST_F(RotateAround, ManySmallStepsStayUnitAndComeBackRound) {
  object->transform().setPosition({0.0f, 2.0f, -8.0f});
  for (int i = 0; i < 36000; ++i)
    object->transform().rotateAround({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 0.1f);
  // 3600 degrees: ten whole turns.
  const Quat q = object->transform().localRotation;
  EXPECT_NEAR(std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z), 1.0f, 1e-6f);
  expectNear(object->transform().position(), {0.0f, 2.0f, -8.0f}, 1e-2f);
  expectNear(object->transform().forward(), {0.0f, 0.0f, 1.0f}, 1e-3f);
}

TEST_F(RotateAround, AZeroAxisLeavesTheObjectAlone) {
  object->transform().setPosition({1.0f, 2.0f, 3.0f});
  object->transform().rotateAround({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 45.0f);
  expectNear(object->transform().position(), {1.0f, 2.0f, 3.0f});
  expectNear(object->transform().forward(), {0.0f, 0.0f, 1.0f});
}

}  // namespace
}  // namespace vondra::platform
