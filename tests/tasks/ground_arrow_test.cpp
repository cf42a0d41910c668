// GroundArrow: the guide arrow lies along the ground towards the target, whatever height the
// target is at, and its face is tipped towards the back of the car, where the follow camera
// looks from, so it is never seen edge-on.

#include "tasks/ground_arrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "guidance_fixture.h"
#include "tasks/look_at_destination.h"

namespace vondra::tasks_test {
namespace {

using platform::GameObject;
using platform::Vec3;

Vec3 flat(Vec3 v) {
  v.y = 0.0f;
  return glm::normalize(v);
}

TEST(GroundArrowRotation, PointsAlongTheGroundWithItsFaceTippedTowardsTheViewer) {
  struct Case {
    Vec3 direction;
    Vec3 viewer;
  };
  constexpr float kTilt = 38.0f;
  for (const Case& c : {Case{{0, 0, 1}, {0, 0, -1}}, Case{{1, 0, 0}, {0, 0, -1}},
                        Case{{-3, 0, 4}, {0, 0, -1}}, Case{{0, 0, -1}, {0, 0, -1}},
                        Case{{1, -2, 1}, {-1, 0, -1}}, Case{{-1, 5, 0}, {0.6f, 0, 0.8f}}}) {
    platform::Quat turn;
    ASSERT_TRUE(groundArrowRotation(c.direction, c.viewer, kTilt, turn));
    const Vec3 forward = turn * Vec3{0, 0, 1};
    const Vec3 face = turn * Vec3{0, 1, 0};
    // The point goes the way of the target over the ground, whatever its height.
    EXPECT_GT(glm::dot(flat(forward), flat(c.direction)), 0.999f);
    // The face is tipped by the tilt, and towards the viewer's side.
    EXPECT_NEAR(glm::degrees(std::acos(face.y)), kTilt, 0.05f);
    EXPECT_NEAR(glm::dot(flat(face), flat(c.viewer)), 1.0f, 1e-3f);
    // A viewer behind and 20 degrees above the arrow sees its face, not its edge.
    const float up = std::tan(glm::radians(20.0f));
    const Vec3 towardsViewer = glm::normalize(flat(c.viewer) + Vec3{0, up, 0});
    EXPECT_GT(glm::dot(face, towardsViewer), std::sin(glm::radians(40.0f)));
  }
}

TEST(GroundArrowRotation, NoLevelDirectionLeavesTheRotationAlone) {
  platform::Quat turn = platform::identityRotation();
  EXPECT_FALSE(groundArrowRotation({0, 1, 0}, {0, 0, -1}, 30.0f, turn));
  EXPECT_FALSE(groundArrowRotation({1, 0, 0}, {0, -1, 0}, 30.0f, turn));
  EXPECT_TRUE(turn == platform::identityRotation());
}

class GroundArrowTest : public GuidanceFixture {
 protected:
  void start() {
    build([&](platform::Scene& scene) {
      car = &scene.createObject("Car");
      car->transform().localPosition = {5.0f, 0.0f, -5.0f};
      car->transform().localRotation = platform::eulerDegrees(0.0f, 30.0f, 0.0f);
      GameObject& holder = scene.createObject("DestinationArrow", car);
      holder.transform().localPosition = {0.0f, 2.5f, 0.0f};
      holder.addComponent<LookAtDestination>();
      arrow = &scene.createObject("Arrow", &holder);
      arrow->addComponent<GroundArrow>().car = car;
      target = &tagged(scene, "Bay", "Target");
    });
  }
  GameObject* car = nullptr;
  GameObject* arrow = nullptr;
  GameObject* target = nullptr;
};

TEST_F(GroundArrowTest, TheArrowOverTheRoofPointsOverTheGroundAtTheTargetAndFacesTheCamera) {
  start();
  // Near and low targets pitch the LookAtDestination holder steeply; the arrow stays level.
  for (const Vec3 at : {Vec3{6.0f, 0.0f, -3.0f}, Vec3{-20.0f, 0.0f, 0.0f}, Vec3{5.0f, 0.0f, -30.0f},
                        Vec3{30.0f, 8.0f, 10.0f}}) {
    target->transform().localPosition = at;
    frames(1);
    const Vec3 forward = arrow->transform().forward();
    EXPECT_GT(glm::dot(flat(forward), flat(at - arrow->transform().position())), 0.999f)
        << at.x << " " << at.z;
    const Vec3 face = arrow->transform().up();
    EXPECT_GT(glm::dot(flat(face), flat(-car->transform().forward())), 0.999f)
        << "tipped towards the back of the car";
  }
}

}  // namespace
}  // namespace vondra::tasks_test
