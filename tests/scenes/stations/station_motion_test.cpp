// The wash and tire machines' motion: a sweep that goes out and back while its clip plays and
// then stays or comes home, and poses that follow the animator's parameters.

#include "scenes/stations/station_motion.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::scenes {
namespace {

using platform::GameObject;
using platform::Vec3;
constexpr float kFrame = 0.02f;

// Builds a bare scene with a machine at (1, 0, 2) and a part hanging from it, 0.5 up, and steps
// the engine in fixed frames. Each test adds the motion component it needs, switches the clip or
// animator that drives it and compares local positions with the built ones. Since the part is the
// machine's child, its local position shows only its own movement, even while the machine moves or
// turns.
class StationMotion : public ::testing::Test {
 protected:
  StationMotion() {
    engine.setSettings(settings.get());
    engine.loadSceneNow("Bay", [&](platform::Scene& scene) {
      machine = &scene.createObject("Machine");
      machine->transform().localPosition = Vec3{1.0f, 0.0f, 2.0f};
      part = &scene.createObject("Part", machine);
      part->transform().localPosition = Vec3{0.0f, 0.5f, 0.0f};
    });
  }
  void seconds(float s) {
    // Adding 0.5 rounds to the nearest whole frame: 0.1 / 0.02 may come out a hair under 5 and
    // would otherwise be cut to 4.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) engine.frame(kFrame);
  }
  platform::Animation& clip() {
    auto& animation = machine->addComponent<platform::Animation>();
    animation.clip = "sweep";
    animation.setEnabled(false);
    return animation;
  }

  platform::DebugLog log;
  // Declared before the engine, which is given a plain pointer to it, so that it is destroyed
  // after the engine.
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  GameObject* machine = nullptr;
  GameObject* part = nullptr;
};

TEST_F(StationMotion, SweepGoesOutAndBackWhileTheClipPlaysThenComesHome) {
  platform::Animation& animation = clip();
  auto& sweep = machine->addComponent<SweepWhilePlaying>();
  sweep.sweep = Vec3{0.0f, 0.0f, 2.0f};
  sweep.period = 2.0f;
  seconds(0.5f);
  EXPECT_EQ(machine->transform().localPosition, (Vec3{1.0f, 0.0f, 2.0f})) << "still until it plays";
  animation.setEnabled(true);
  seconds(1.0f);  // half a period: the far end
  EXPECT_NEAR(machine->transform().localPosition->z, 4.0f, 0.05f);
  seconds(1.0f);  // and back
  EXPECT_NEAR(machine->transform().localPosition->z, 2.0f, 0.05f);
  // Stops the clip a quarter of the way through a new cycle, away from rest, so the way home is
  // tested as well; the exact comparison below allows no leftover offset.
  seconds(0.5f);
  animation.setEnabled(false);
  seconds(2.0f);
  EXPECT_EQ(machine->transform().localPosition, (Vec3{1.0f, 0.0f, 2.0f}));
}

TEST_F(StationMotion, SweepWithoutReturnLeavesThePartWhereTheClipStopped) {
  platform::Animation& animation = clip();
  auto& sweep = machine->addComponent<SweepWhilePlaying>();
  sweep.moved = part;
  sweep.sweep = Vec3{0.0f, 0.0f, -4.0f};
  sweep.period = 4.0f;
  sweep.returnToRest = false;
  animation.setEnabled(true);
  // Half of the 4 s period, so the part is at the far end, 0 - 4 = -4, when the clip stops.
  seconds(2.0f);
  animation.setEnabled(false);
  seconds(1.0f);
  EXPECT_NEAR(part->transform().localPosition->z, -4.0f, 0.05f);
  EXPECT_EQ(machine->transform().localPosition, (Vec3{1.0f, 0.0f, 2.0f})) << "only the part moves";
}

TEST_F(StationMotion, PoseFollowsTheLastTrueParameterAndSpinsBetweenItsTwo) {
  auto& animator = machine->addComponent<platform::Animator>();
  animator.setEnabled(false);
  auto& pose = machine->addComponent<AnimatorPose>();
  pose.target = part;
  // Poses are offsets from the built position: the first gives y = 0.5 + 0.2 = 0.7. Order matters,
  // since the last entry whose parameter is true wins.
  pose.poses = {{"", {0.0f, 0.2f, 0.0f}, {}},
                {"Reach", {1.0f, 0.0f, 0.0f}, {0.0f, 30.0f, 0.0f}},
                {"Back", {}, {}}};
  pose.speed = 1.0f;
  pose.turnSpeed = 60.0f;
  pose.spinWhen = "Spin";
  pose.spinStop = "Back";
  pose.spinner = machine;
  seconds(0.5f);
  EXPECT_EQ(part->transform().localPosition, (Vec3{0.0f, 0.5f, 0.0f})) << "off: as built";

  animator.setEnabled(true);
  seconds(1.0f);
  EXPECT_NEAR(part->transform().localPosition->y, 0.7f, 1e-3f) << "running: the first pose";
  animator.setBool("Reach", true);
  // At speed 1, 0.1 s covers about 0.1 of the way to x = 1, which the two bounds bracket.
  seconds(0.1f);
  EXPECT_GT(part->transform().localPosition->x, 0.05f);
  EXPECT_LT(part->transform().localPosition->x, 0.2f) << "it eases there at its speed";
  seconds(2.0f);
  EXPECT_NEAR(part->transform().localPosition->x, 1.0f, 1e-3f);
  EXPECT_NEAR(part->transform().localEulerAngles().y, 30.0f, 0.1f);

  const platform::Quat before = machine->transform().localRotation;
  animator.setBool("Spin", true);
  seconds(0.1f);
  EXPECT_NE(machine->transform().localRotation, before) << "spinning";
  // Reach and Spin stay true: Back wins over Reach by coming later in the list, and over Spin as
  // its stop parameter.
  animator.setBool("Back", true);
  // One frame, so that the stop has taken effect before the rotation is recorded.
  seconds(0.02f);
  const platform::Quat stopped = machine->transform().localRotation;
  seconds(0.5f);
  EXPECT_EQ(machine->transform().localRotation, stopped) << "the stop parameter ends the spin";
  seconds(2.0f);
  EXPECT_NEAR(part->transform().localPosition->x, 0.0f, 1e-3f);
  EXPECT_NEAR(part->transform().localPosition->y, 0.5f, 1e-3f) << "the last true pose: as built";
}

}  // namespace
}  // namespace vondra::scenes
