// The spinner family: which axis, how far, on which clock, and no drift over long runs.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "garage/frame_spinners.h"
#include "garage/rotate.h"
#include "garage/wheel_rotation.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra {
namespace {

using platform::GameObject;
using platform::Quat;
using platform::Vec3;
// Spins a tilted object with one component at a time and compares its local rotation with the tilt
// followed by the expected turn. spin() loads a fresh scene, remembers the object and returns the
// new component; frames() steps the engine, and turned() reads the result. The parameterised suite
// covers components that turn a fixed angle per frame whatever the clock does, and the remaining
// tests cover those that turn by game time. The frame length here is the step used unless a test
// passes its own.
constexpr float kFrame = 1.0f / 60.0f;

// The angle in degrees between two rotations.
float degreesBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation, hence abs. Rounding can lift the product
  // just over 1, where acos gives NaN, hence min. The float just below 1 already yields about 0.04
  // degrees, so a tighter bound passes only if the product rounds to 1.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(d));
}

// One spinning object that starts tilted, so a turn about its own axes differs from one about
// the world's.
class Spinners : public ::testing::Test {
 public:
  Spinners() { engine.setSettings(settings.get()); }

  // A scene holding the object, with a new spinner of type T on it.
  template <class T>
  T& spin() {
    T* added = nullptr;
    engine.loadSceneNow("Garage", [&](platform::Scene& scene) {
      GameObject& parent = scene.createObject("Stand");
      // A turned parent keeps the object's local axes apart from the world's, so a turn made in
      // world space would show up in localRotation.
      parent.transform().localRotation = platform::eulerDegrees(0.0f, 45.0f, 0.0f);
      object = &scene.createObject("Prop", &parent);
      object->transform().localRotation = kTilt;
      added = &object->addComponent<T>();
    });
    return *added;
  }

 protected:
  void frames(int n, float length = kFrame) {
    for (int i = 0; i < n; ++i) engine.frame(length);
  }
  Quat turned() const { return object->transform().localRotation; }
  // The tilt followed by `degrees` about the object's own `axis`.
  static Quat expected(float degrees, const Vec3& axis) {
    // The turn goes on the right so that it is about the object's already tilted axes; on the left
    // it would be about the parent's.
    return kTilt * glm::angleAxis(glm::radians(degrees), axis);
  }

  static inline const Quat kTilt = platform::eulerDegrees(30.0f, 0.0f, 10.0f);
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  GameObject* object = nullptr;
};

struct FrameCase {
  const char* name;
  // Hides the component's type behind a function, so spinners of unrelated classes can share one
  // table.
  std::function<platform::Component&(Spinners&)> add;
  Vec3 axis;
  float degreesPerFrame;
};

class FrameSpinners : public Spinners, public ::testing::WithParamInterface<FrameCase> {
 public:
  template <class T>
  static FrameCase spinner(const char* name, Vec3 axis, float degrees) {
    return {name, [](Spinners& s) -> platform::Component& { return s.spin<T>(); }, axis, degrees};
  }
};

TEST_P(FrameSpinners, TurnAFixedAngleEveryFrameAboutTheirOwnAxisEvenWhilePaused) {
  const FrameCase& c = GetParam();
  c.add(*this);
  frames(3);
  EXPECT_LT(degreesBetween(turned(), expected(3 * c.degreesPerFrame, c.axis)), 1e-3f);
  engine.time().timeScale = 0.0f;
  // Each of these frames lasts thirty times kFrame, so anything scaled by time would miss the
  // mark. At 20 degrees a frame the total goes from 60 to 100.
  frames(2, 0.5f);  // long frames: still one step each
  EXPECT_LT(degreesBetween(turned(), expected(5 * c.degreesPerFrame, c.axis)), 1e-3f);
}

TEST_P(FrameSpinners, StopWhereTheyStandWhenDisabledAndGoOnWhenEnabled) {
  const FrameCase& c = GetParam();
  platform::Component& spinner = c.add(*this);
  frames(2);
  spinner.setEnabled(false);
  frames(10);
  EXPECT_LT(degreesBetween(turned(), expected(2 * c.degreesPerFrame, c.axis)), 1e-3f);
  spinner.setEnabled(true);
  // The ten disabled frames are not made up for: at 20 degrees a frame the angle goes from 40 to
  // 60, not to 260.
  frames(1);
  EXPECT_LT(degreesBetween(turned(), expected(3 * c.degreesPerFrame, c.axis)), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Family, FrameSpinners,
    ::testing::Values(FrameSpinners::spinner<rotater>("rotater", {0, 1, 0}, 20.0f),
                      FrameSpinners::spinner<rotaterx>("rotaterx", {0, 1, 0}, 20.0f),
                      FrameSpinners::spinner<rotater1>("rotater1", {1, 0, 0}, 20.0f),
                      FrameSpinners::spinner<Rotatetire>("Rotatetire", {1, 0, 0}, 20.0f),
                      FrameSpinners::spinner<RotateTireChange>("RotateTireChange", {0, 1, 0},
                                                               10.0f),
                      FrameSpinners::spinner<rotator>("rotator", {0, 1, 0}, 1.0f),
                      FrameSpinners::spinner<rotater2>("rotater2", {0, 1, 0}, -1.0f)),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spinners, RotateTurnsItsScaledRatePerSecondOfGameTime) {
  rotate& r = spin<rotate>();
  // The rate is multiplied by the speed: 30 times 2 gives 60 degrees a second.
  r.rotat = {0.0f, 0.0f, 30.0f};
  r.rotationSpeed = 2.0f;
  frames(60);  // one second: 60 degrees about z
  EXPECT_LT(degreesBetween(turned(), expected(60.0f, {0, 0, 1})), 0.01f);
  engine.time().timeScale = 0.0f;
  frames(60);
  EXPECT_LT(degreesBetween(turned(), expected(60.0f, {0, 0, 1})), 0.01f);
}

TEST_F(Spinners, RotateWithNoSpeedOrNoRateStandsStill) {
  for (const auto& [rate, speed] :
       {std::pair{Vec3{10.0f, 20.0f, 30.0f}, 0.0f}, std::pair{Vec3{0.0f}, 5.0f}}) {
    rotate& r = spin<rotate>();
    r.rotat = rate;
    r.rotationSpeed = speed;
    frames(120);
    // Compared exactly, since a zero turn must leave the stored rotation as it was, with no
    // rounding.
    EXPECT_EQ(turned(), kTilt);
  }
}

TEST_F(Spinners, WheelRotationTurnsFiveHundredDegreesASecondAndStopsWhenPaused) {
  spin<WheelRotation>();
  frames(30);  // half a second: 250 degrees about x
  EXPECT_LT(degreesBetween(turned(), expected(250.0f, {1, 0, 0})), 0.01f);
  engine.time().timeScale = 0.0f;
  frames(30);
  EXPECT_LT(degreesBetween(turned(), expected(250.0f, {1, 0, 0})), 0.01f);
}

TEST_F(Spinners, HoursOfTurningKeepAUnitRotationOnTheRightAngle) {
  spin<rotater1>();
  // At 20 degrees a frame this is 12,000 whole turns, so the object should be back at its tilt.
  constexpr int kFrames = 216000;  // an hour at 60 fps: 4 320 000 degrees, whole turns
  frames(kFrames);
  // Rounding in repeated products slowly changes a quaternion's length, and this bound fails if
  // that is left to build up.
  EXPECT_NEAR(glm::length(turned()), 1.0f, 2e-6f);
  EXPECT_LT(degreesBetween(turned(), kTilt), 0.5f);
  // The first column is the object's x axis in the world; a rotation that had lost unit length
  // would stretch or shrink it.
  EXPECT_NEAR(glm::length(object->transform().localToWorld()[0]), 1.0f, 5e-6f);
}

}  // namespace
}  // namespace vondra
