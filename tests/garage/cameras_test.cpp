// The orbit camera, the glide between viewpoints and the overhead camera.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "garage/camorbit.h"
#include "garage/mpcamera.h"
#include "garage/smothlyfollowcam.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"

namespace vondra {
namespace {

using platform::GameObject;
using platform::Vec3;
// Runs three camera components in small scenes and checks where they end up after a known number
// of frames. Time moves on through engine.frame at a fixed 1/60 s, so frame counts translate
// directly into seconds: 600 frames are 10 s. The scenes are built first and pointers into them
// kept; a test then changes input, time scale or the component itself, steps frames and compares
// the camera's transform or lens. Tolerances are wide where a glide approaches its target and
// tight where the camera must stand still.
constexpr float kFrame = 1.0f / 60.0f;

// Compares axis by axis, so the tolerance applies to a single coordinate and not to the distance
// between the points.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Cameras : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  platform::DebugLog log;
  // Constructed with the log, so log has to stay declared above it.
  platform::Engine engine{log};
};

// ---- camorbit ----

class Orbit : public Cameras {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Showroom", [&](platform::Scene& scene) {
      car = &scene.createObject("Car");
      car->transform().localPosition = {5.0f, 0.0f, 5.0f};
      camera = &scene.createObject("Camera");
      // Seen from the car this is (0, 2, -8): a horizontal distance of 8 at height 2, the two
      // values the tests expect to be kept.
      camera->transform().localPosition = {5.0f, 2.0f, -3.0f};
      lens = &camera->addComponent<platform::Camera>();
      lens->fieldOfView = 60.0f;
      orbit = &camera->addComponent<camorbit>();
      orbit->vehicleRoot = car;
    });
  }
  // Leaves out the height, so it gives the radius of the orbit, 8, and not the straight distance
  // of about 8.25.
  float distanceToCar() const {
    const Vec3 d = camera->transform().position() - car->transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
  }
  GameObject* car = nullptr;
  GameObject* camera = nullptr;
  platform::Camera* lens = nullptr;
  camorbit* orbit = nullptr;
};

TEST_F(Orbit, LeftAloneItDriftsAtATenthOfADegreeAFrameAndZoomsOutTo60) {
  lens->fieldOfView = 55.0f;
  frames(600);
  EXPECT_NEAR(orbit->orbitStep(), 0.1f, 1e-4f);
  EXPECT_NEAR(lens->fieldOfView, 60.0f, 0.01f);
  // One more frame turns it by that step round the car, keeping its distance and height.
  const Vec3 before = camera->transform().position() - car->transform().position();
  frames(1);
  const Vec3 after = camera->transform().position() - car->transform().position();
  // atan2 of the cross and dot products of the two horizontal offsets gives the signed angle
  // between them; the check below compares its size and ignores the direction.
  const float turned =
      std::atan2(before.x * after.z - before.z * after.x, before.x * after.x + before.z * after.z);
  EXPECT_NEAR(std::abs(glm::degrees(turned)), 0.1f, 1e-3f);
  EXPECT_NEAR(distanceToCar(), 8.0f, 1e-3f);
  EXPECT_NEAR(camera->transform().position().y, 2.0f, 1e-4f);
}

TEST_F(Orbit, ADragTurnsItByUpToTenDegreesAFrameAndZoomsInWithin50To60) {
  lens->fieldOfView = 70.0f;  // outside the zoom range: the drag brings it in at once
  engine.input().pointerDown({600.0f, 300.0f});
  float x = 600.0f;
  // Tracks the narrowest view seen, to show that the drag really zooms in close to 50 and does not
  // merely stay in range.
  float lowest = 70.0f;
  for (int i = 0; i < 300; ++i) {
    x += 30.0f;  // far more than the 2 a frame that counts
    engine.input().pointerMove({x, 300.0f});
    frames(1);
    EXPECT_GE(lens->fieldOfView, 50.0f);
    EXPECT_LE(lens->fieldOfView, 60.0f);
    lowest = std::min(lowest, lens->fieldOfView);
  }
  EXPECT_NEAR(orbit->orbitStep(), 10.0f, 1e-3f);
  EXPECT_LT(lowest, 51.0f);
  EXPECT_NEAR(distanceToCar(), 8.0f, 1e-2f);
  // Let go: it eases back to the drift and zooms out again.
  engine.input().pointerUp();
  frames(600);
  EXPECT_NEAR(orbit->orbitStep(), 0.1f, 1e-3f);
  EXPECT_NEAR(lens->fieldOfView, 60.0f, 0.01f);
}

TEST_F(Orbit, ADragTheOtherWayTurnsItTheOtherWay) {
  engine.input().pointerDown({600.0f, 300.0f});
  for (int i = 0; i < 120; ++i) {
    // Moves 1 unit to the left a frame, which settles at -5 degrees; in the test above a move
    // capped at 2 settles at 10, so a unit is worth 5 degrees.
    engine.input().pointerMove({600.0f - static_cast<float>(i + 1), 300.0f});
    frames(1);
  }
  EXPECT_NEAR(orbit->orbitStep(), -5.0f, 1e-2f);
}

TEST_F(Orbit, DoorsAndLightsFlipBetweenTheirTwoModes) {
  orbit->CarDoors();
  EXPECT_EQ(orbit->doorsMode(), 1);
  EXPECT_EQ(orbit->lightsMode(), 0);
  orbit->CarDoors();
  orbit->CarLights();
  EXPECT_EQ(orbit->doorsMode(), 0);
  EXPECT_EQ(orbit->lightsMode(), 1);
}

// ---- smothlyfollowcam ----

class Glide : public Cameras {
 protected:
  void build(int viewpoints) {
    engine.loadSceneNow("Showroom", [&](platform::Scene& scene) {
      camera = &scene.createObject("Camera");
      glide = &camera->addComponent<smothlyfollowcam>();
      for (int i = 0; i < viewpoints; ++i) {
        GameObject& point = scene.createObject("View" + std::to_string(i));
        // Viewpoint i stands at x = 10 * i and is turned by 30 * i degrees, so View1 is at (10, 2,
        // 0) turned by 30.
        point.transform().localPosition = {static_cast<float>(i) * 10.0f, 2.0f, 0.0f};
        point.transform().setLocalEulerAngles({0.0f, static_cast<float>(i) * 30.0f, 0.0f});
        point.addComponent<platform::Camera>().setEnabled(false);
        glide->Cars.push_back(&point);
      }
    });
    frames(1);
  }
  GameObject* camera = nullptr;
  smothlyfollowcam* glide = nullptr;
};

TEST_F(Glide, NextGlidesToTheNextViewpointIn1Point5SecondsTakingItsRotationAtOnce) {
  build(5);
  glide->next();
  EXPECT_EQ(glide->currentActiveCarIndex(), 1);
  // The first step stands at the start with the new rotation.
  expectNear(camera->transform().position(), {0.0f, 0.0f, 0.0f});
  expectNear(camera->transform().forward(), glide->Cars[1]->transform().forward());
  frames(45);  // 0.75 s: half way
  EXPECT_NEAR(camera->transform().position().x, 5.0f, 0.2f);
  // Brings the total to 105 frames or 1.75 s, past the end of the 1.5 s glide.
  frames(60);
  expectNear(camera->transform().position(), {10.0f, 2.0f, 0.0f}, 0.2f);
  const Vec3 settled = camera->transform().position();
  frames(10);
  expectNear(camera->transform().position(), settled, 1e-6f);
}

TEST_F(Glide, AtEitherEndOfTheRowAPressLeavesTheCameraWhereItIs) {
  for (const int viewpoints : {5, 3, 7}) {
    build(viewpoints);
    // Away from the viewpoints, so that a glide started by previous() would show.
    camera->transform().localPosition = {-4.0f, 1.0f, 1.0f};
    glide->previous();
    frames(100);
    EXPECT_EQ(glide->currentActiveCarIndex(), 0) << viewpoints;
    expectNear(camera->transform().position(), {-4.0f, 1.0f, 1.0f});
    // Up to the last viewpoint there is, at most the fifth.
    const int last = std::min(viewpoints, 5) - 1;
    for (int i = 0; i < 8; ++i) {
      glide->next();
      frames(100);
    }
    EXPECT_EQ(glide->currentActiveCarIndex(), last) << viewpoints;
    expectNear(camera->transform().position(),
               glide->Cars[static_cast<std::size_t>(last)]->transform().position(), 0.2f);
  }
}

TEST_F(Glide, CountsScaledTimeSoAPausedGameHoldsIt) {
  build(5);
  engine.time().timeScale = 0.0f;
  glide->next();
  frames(1);
  const Vec3 held = camera->transform().position();
  frames(200);
  expectNear(camera->transform().position(), held, 1e-6f);
  EXPECT_LT(held.x, 0.5f);
  engine.time().timeScale = 1.0f;
  frames(100);
  expectNear(camera->transform().position(), {10.0f, 2.0f, 0.0f}, 0.2f);
}

// ---- mpcamera ----

TEST_F(Cameras, TheOverheadCameraHovers140UpLookingDownWithTheCarsHeadingAtTheTop) {
  GameObject* car = nullptr;
  GameObject* camera = nullptr;
  engine.loadSceneNow("Level", [&](platform::Scene& scene) {
    car = &scene.createObject("Car");
    camera = &scene.createObject("Map");
    camera->addComponent<mpcamera>().palyer = car;
  });
  for (const float heading : {0.0f, 90.0f, -135.0f}) {
    car->transform().localPosition = {12.0f, 1.5f, -30.0f};
    car->transform().setLocalEulerAngles({0.0f, heading, 0.0f});
    frames(1);
    expectNear(camera->transform().position(), {12.0f, 141.5f, -30.0f});
    expectNear(camera->transform().forward(), {0.0f, -1.0f, 0.0f});
    const float h = glm::radians(heading);
    // Heading 0 gives an up of (0, 0, 1) and heading 90 gives (1, 0, 0): the top of the picture
    // points where the car does.
    expectNear(camera->transform().up(), {std::sin(h), 0.0f, std::cos(h)});
    const platform::Quat q = camera->transform().rotation();
    EXPECT_NEAR(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z, 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace vondra
