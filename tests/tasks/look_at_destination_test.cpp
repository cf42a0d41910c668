// LookAtDestination: the arrow points at whichever object is tagged "Target", and keeps its
// direction when there is none or no direction to take.

#include "tasks/look_at_destination.h"

#include <gtest/gtest.h>

#include <cmath>

#include "guidance_fixture.h"
#include "platform/core/math.h"

namespace vondra::tasks_test {
namespace {

using platform::GameObject;
using platform::Vec3;

class LookAtDestinationTest : public GuidanceFixture {
 protected:
  void start() {
    build([&](platform::Scene& scene) {
      GameObject& car = scene.createObject("Car");
      car.transform().localPosition = {10.0f, 0.0f, 10.0f};
      car.transform().localRotation = platform::eulerDegrees(0.0f, 45.0f, 0.0f);
      arrow = &scene.createObject("Arrow", &car).addComponent<LookAtDestination>();
      arrow->transform().localPosition = {0.0f, 2.0f, 0.0f};
      first = &scene.createObject("Wash");
      second = &scene.createObject("Park");
    });
  }
  Vec3 forward() const { return arrow->transform().forward(); }
  Vec3 arrowAt() const { return arrow->transform().position(); }
  static void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_LT(glm::length(a - b), 1e-4f) << a.x << " " << a.y << " " << a.z;
  }

  LookAtDestination* arrow = nullptr;
  GameObject* first = nullptr;
  GameObject* second = nullptr;
};

TEST_F(LookAtDestinationTest, ItPointsAtTheTaggedTargetWithUpKeptUpright) {
  start();
  struct Case {
    Vec3 offset;  // of the target from the arrow
  };
  for (const Case c : {Case{{3.0f, 0.0f, 4.0f}}, Case{{-5.0f, 0.0f, 0.0f}},
                       Case{{0.0f, 6.0f, -8.0f}}, Case{{1.0f, -1.0f, -1.0f}}}) {
    first->tag = "Target";
    first->transform().localPosition = arrowAt() + c.offset;
    frames(1);
    EXPECT_EQ(arrow->checkPoints, first);
    expectNear(forward(), glm::normalize(c.offset));
    EXPECT_NEAR(arrow->transform().right().y, 0.0f, 1e-5f);  // no roll
    EXPECT_GT(arrow->transform().up().y, 0.0f);
  }
}

TEST_F(LookAtDestinationTest, MovingTheTagRetargetsTheArrowInTheNextFrame) {
  start();
  first->tag = "Target";
  first->transform().localPosition = arrowAt() + Vec3(0.0f, 0.0f, 5.0f);
  second->transform().localPosition = arrowAt() + Vec3(5.0f, 0.0f, 0.0f);
  frames(1);
  first->tag = "Untagged";
  second->tag = "Target";
  frames(1);
  EXPECT_EQ(arrow->checkPoints, second);
  expectNear(forward(), Vec3(1.0f, 0.0f, 0.0f));
}

// No target, a target on the arrow itself, or straight above or below it: no rotation to take,
// so the last direction stays (and no NaN reaches the transform).
TEST_F(LookAtDestinationTest, WithoutADirectionToTakeTheArrowKeepsItsLast) {
  start();
  first->tag = "Target";
  first->transform().localPosition = arrowAt() + Vec3(3.0f, 0.0f, 4.0f);
  frames(1);
  const Vec3 kept = forward();
  struct Case {
    bool tagged;
    Vec3 offset;
  };
  for (const Case c : {Case{false, {}}, Case{true, {0.0f, 0.0f, 0.0f}},
                       Case{true, {0.0f, 7.0f, 0.0f}}, Case{true, {0.0f, -3.0f, 0.0f}}}) {
    first->tag = c.tagged ? "Target" : "Untagged";
    first->transform().localPosition = arrowAt() + c.offset;
    frames(1);
    EXPECT_EQ(arrow->checkPoints, c.tagged ? first : nullptr);
    expectNear(forward(), kept);
    const platform::Quat q = arrow->transform().localRotation;
    EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
  }
}

}  // namespace
}  // namespace vondra::tasks_test
