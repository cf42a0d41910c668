// The minimap: the overhead camera's placement north-up and heading-up, the map's points agreeing
// with what that camera shows, the icons of the car, the destination (on the rim when it is off
// the map) and the opponents, the stored choice, and no minimap work when nothing is drawn.

#include "scenes/wayfinding/minimap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>

#include "garage/mpcamera.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/store/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/inset_camera.h"
#include "platform/ui/ui_rect.h"
#include "scenes/wayfinding/destination_beacon.h"
#include "state/stored_keys.h"

namespace vondra::scenes {
namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
// Tests advance the engine by this fixed step, so results do not depend on the real clock.
constexpr float kFrame = 1.0f / 60.0f;

// Compares axis by axis, so a failure names the axis that is off; the default tolerance absorbs
// float rounding from the sines and cosines behind the expected values.
void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Builds a small level by hand: a car, an overhead camera, a square frame holding the icons, two
// rivals and a bay under a beacon. A test must call start() first, because the pointers below are
// null until then.
class MinimapTest : public ::testing::Test {
 protected:
  MinimapTest() { engine.setSettings(settings.get()); }

  // Can be called twice in one test. The second load points every member at the new scene's
  // objects while the engine and its settings stay, which is how a test reaches "the next scene".
  void start(bool drawn = true) {
    // Set before the load, so the map's components already know from their first frame whether
    // anything is drawn.
    engine.setDrawsFrames(drawn);
    engine.loadSceneNow("Level", [&](platform::Scene& scene) {
      car = &scene.createObject("Car");
      car->tag = "Player";
      GameObject& lensObject = scene.createObject("MinimapCamera");
      lens = &lensObject.addComponent<platform::Camera>();
      lens->fieldOfView = 43.0f;
      overhead = &lensObject.addComponent<mpcamera>();
      frame = &scene.createObject("Minimap");
      // onMap() divides by 80, half of this size, so the two must change together.
      frame->addComponent<platform::UiRect>().size = {160.0f, 160.0f};
      lens->viewport = frame;
      map = &frame->addComponent<Minimap>();
      map->overhead = overhead;
      map->lens = lens;
      map->frame = frame;
      auto icon = [&](const char* name) {
        GameObject& object = scene.createObject(name, frame);
        // Anchored to the centre, an icon's position is its offset from the middle of the map,
        // where the car is.
        object.addComponent<platform::UiRect>().anchor = platform::UiRect::Anchor::Center;
        return &object;
      };
      map->playerIcon = icon("CarIcon");
      map->destinationIcon = icon("DestinationIcon");
      // A rival and its icon are paired by index, so both lists grow together.
      for (int i = 0; i < 2; ++i) {
        map->opponents.push_back(&scene.createObject("Rival"));
        map->opponentIcons.push_back(icon("RivalIcon"));
      }
      GameObject& bay = scene.createObject("Bay");
      bay.transform().localPosition = {0.0f, 0.0f, 30.0f};
      // The lambda keeps a pointer to the bay, not the local name, because the beacon asks for its
      // destination after this builder has returned.
      beacon = &addDestinationBeacon(
          scene, scene.createObject("Level"), [b = &bay] { return b; }, kBeaconColour);
      // The local reference hides the member of the same name, hence the explicit this.
      this->bay = &bay;
    });
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Heading is in degrees about the y axis: 0 faces +z (north), 90 faces +x (east). The frame run
  // at the end lets the camera and the icons catch up with the car.
  void place(Vec3 at, float heading) {
    car->transform().localPosition = at;
    car->transform().setLocalEulerAngles({0.0f, heading, 0.0f});
    frames(1);
  }
  // An icon's place on the map, -1 .. 1 across, y up.
  Vec2 onMap(const GameObject& icon) const {
    // UI positions grow downwards, so y changes sign: an icon at y = -40 is at 0.5, halfway to the
    // top edge.
    const Vec2 p = icon.getComponent<platform::UiRect>()->position;
    return {p.x / 80.0f, -p.y / 80.0f};
  }
  // Metres of ground from the middle of the picture to its edge, at the car's own height. With the
  // camera 140 up and a 43 degree field of view this is 140 * tan(21.5 degrees), about 55.1.
  float halfExtent() const {
    return mpcamera::kHeight * std::tan(glm::radians(lens->fieldOfView) * 0.5f);
  }

  // The engine is declared after the log and the settings it uses, so it is built last and
  // destroyed first.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  // The scene owns these objects; the fixture only points at them.
  GameObject* car = nullptr;
  GameObject* frame = nullptr;
  GameObject* bay = nullptr;
  platform::Camera* lens = nullptr;
  mpcamera* overhead = nullptr;
  Minimap* map = nullptr;
  DestinationBeacon* beacon = nullptr;
};

TEST_F(MinimapTest, NorthUpKeepsNorthAtTheTopAndHeadingUpTurnsWithTheCar) {
  start();
  for (const bool north : {true, false}) {
    map->choose(north ? Minimap::View::NorthUp : Minimap::View::HeadingUp);
    for (const float heading : {0.0f, 90.0f, -135.0f}) {
      place({12.0f, 1.5f, -30.0f}, heading);
      const platform::Transform& eye = overhead->transform();
      // The camera hangs 140 above the car rather than above the ground: 1.5 + 140 = 141.5.
      expectNear(eye.position(), {12.0f, 141.5f, -30.0f});
      // Both views look straight down, so only the up vector below tells them apart.
      expectNear(eye.forward(), {0.0f, -1.0f, 0.0f});
      const float h = glm::radians(north ? 0.0f : heading);
      // The up vector is the ground direction at the top of the picture. Heading-up at 90 degrees
      // gives (1, 0, 0), east at the top; north-up stays at (0, 0, 1) whatever the heading.
      expectNear(eye.up(), {std::sin(h), 0.0f, std::cos(h)});
    }
  }
}

// Ties two separate calculations together: the camera's own axes and the arithmetic of
// minimapPoint(). If either turned the other way, icons would drift off the picture beneath them.
TEST_F(MinimapTest, MapPointsLieWhereTheOverheadCameraShowsThem) {
  start();
  for (const bool north : {true, false}) {
    map->choose(north ? Minimap::View::NorthUp : Minimap::View::HeadingUp);
    for (const float heading : {0.0f, 60.0f, 200.0f}) {
      place({-40.0f, 0.0f, 25.0f}, heading);
      const platform::Transform& eye = overhead->transform();
      const Vec3 centre = car->transform().position();
      // minimapPoint() takes radians, while place() takes degrees.
      const float mapHeading = north ? 0.0f : glm::radians(heading);
      // Ten metres to the picture's right, then ten to its top.
      const Vec2 right = minimapPoint(centre + eye.right() * 10.0f, centre, mapHeading, 50.0f);
      // For a camera looking straight down, up() is horizontal, so this point is still on the
      // ground plane. With a half extent of 50, ten metres come to 10 / 50 = 0.2.
      const Vec2 up = minimapPoint(centre + eye.up() * 10.0f, centre, mapHeading, 50.0f);
      EXPECT_NEAR(right.x, 0.2f, 1e-4f);
      EXPECT_NEAR(right.y, 0.0f, 1e-4f);
      EXPECT_NEAR(up.x, 0.0f, 1e-4f);
      EXPECT_NEAR(up.y, 0.2f, 1e-4f);
    }
  }
}

TEST_F(MinimapTest, TheCarIconPointsTheCarsWayOnANorthUpMapAndUpOnATurningOne) {
  start();
  map->choose(Minimap::View::NorthUp);
  place({0.0f, 0.0f, 0.0f}, 90.0f);  // facing east: the arrow turns a quarter clockwise
  // Adding 360 before the remainder brings -90 and 270 to the same value, so either form of the
  // angle passes. A clockwise quarter turn on the screen is -90 about z.
  EXPECT_NEAR(std::fmod(map->playerIcon->transform().localEulerAngles().z + 360.0f, 360.0f), 270.0f,
              0.01f);
  map->choose(Minimap::View::HeadingUp);
  place({0.0f, 0.0f, 0.0f}, 90.0f);
  EXPECT_NEAR(std::fmod(map->playerIcon->transform().localEulerAngles().z + 360.0f, 360.0f), 0.0f,
              0.01f);
}

TEST_F(MinimapTest, TheDestinationShowsWhereItIsAndWaitsOnTheRimWhenOffTheMap) {
  start();
  map->choose(Minimap::View::NorthUp);
  const float e = halfExtent();
  struct Case {
    Vec3 bay;
    Vec2 expected;
  };
  // The first two bays are inside the 55.1 m half extent and keep their true place: 20 / 55.1 is
  // about 0.36 up. The other two would land at about 7.3 and 5.4, far outside, and are held at
  // 0.84. The last reaches 0.84 on both axes, so the rim is a square, not a circle.
  for (const Case& c : {Case{{0.0f, 0.0f, 20.0f}, {0.0f, 20.0f / e}},
                        Case{{-15.0f, 0.0f, -10.0f}, {-15.0f / e, -10.0f / e}},
                        Case{{400.0f, 0.0f, 0.0f}, {0.84f, 0.0f}},
                        Case{{-300.0f, 0.0f, 300.0f}, {-0.84f, 0.84f}}}) {
    bay->transform().localPosition = c.bay;
    // The car is turned 30 degrees on purpose: on a north-up map its heading must not move the
    // destination.
    place({0.0f, 0.0f, 0.0f}, 30.0f);
    // A second frame lets the bay's move reach the icon whichever component updates first.
    frames(1);
    // Stops the test here, since the position of a hidden icon would prove nothing.
    ASSERT_TRUE(map->destinationIcon->activeSelf());
    const Vec2 at = onMap(*map->destinationIcon);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.bay.x << " " << c.bay.z;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.bay.x << " " << c.bay.z;
  }
  // Heading-up, a bay straight ahead of the car is straight up the map.
  map->choose(Minimap::View::HeadingUp);
  // The bay lies at 45 degrees, the car's heading, and sqrt(200), about 14.1 m, away; that is
  // about 0.26 up the map.
  bay->transform().localPosition = {10.0f, 0.0f, 10.0f};
  place({0.0f, 0.0f, 0.0f}, 45.0f);
  frames(1);
  EXPECT_NEAR(onMap(*map->destinationIcon).x, 0.0f, 1e-3f);
  EXPECT_NEAR(onMap(*map->destinationIcon).y, std::sqrt(200.0f) / e, 1e-3f);
  // No destination (the beacon's light is out): no icon.
  beacon->destination = [] { return static_cast<GameObject*>(nullptr); };
  frames(2);
  EXPECT_FALSE(map->destinationIcon->activeSelf());
}

TEST_F(MinimapTest, OpponentsNearTheCarAreMarkedAndFarOnesAreNot) {
  start();
  map->choose(Minimap::View::HeadingUp);
  // Twelve metres behind is -12 / 55.1, about -0.22, below the middle. The rival 500 m ahead is
  // hidden, not held on the rim as a destination is.
  map->opponents[0]->transform().localPosition = {0.0f, 0.0f, 12.0f};    // behind a car facing -z
  map->opponents[1]->transform().localPosition = {0.0f, 0.0f, -500.0f};  // far ahead
  place({0.0f, 0.0f, 0.0f}, 180.0f);
  EXPECT_TRUE(map->opponentIcons[0]->activeSelf());
  EXPECT_NEAR(onMap(*map->opponentIcons[0]).y, -12.0f / halfExtent(), 1e-3f);
  EXPECT_NEAR(onMap(*map->opponentIcons[0]).x, 0.0f, 1e-3f);
  EXPECT_FALSE(map->opponentIcons[1]->activeSelf());
  // This rival is still in range, so only its being inactive can hide the icon.
  map->opponents[0]->setActive(false);  // gone from the race
  frames(1);
  EXPECT_FALSE(map->opponentIcons[0]->activeSelf());
}

TEST_F(MinimapTest, TheChoiceIsStoredAndTakenUpByTheNextScene) {
  start();
  // No frame runs between this call and the checks, so the choice must be stored and applied at
  // once.
  map->choose(Minimap::View::Off);
  EXPECT_EQ(settings->getString(std::string(keys::Minimap), ""), "Off");
  EXPECT_FALSE(frame->activeSelf());
  EXPECT_FALSE(lens->enabled());
  EXPECT_EQ(platform::insetCamera(engine), nullptr);
  // Written straight to the store, as if chosen in an earlier run; the stored word is "North", not
  // the enumerator's name.
  settings->setString(std::string(keys::Minimap), "North");
  start();
  EXPECT_EQ(map->view(), Minimap::View::NorthUp);
  EXPECT_TRUE(overhead->northUp);
  // lens now names the camera of the second scene.
  EXPECT_EQ(platform::insetCamera(engine), lens);
  EXPECT_NE(platform::Camera::main(engine), lens) << "an inset is never the main camera";
}

TEST_F(MinimapTest, NothingIsDoneForAMapNobodySees) {
  start(false);
  EXPECT_FALSE(frame->activeSelf());
  EXPECT_FALSE(lens->enabled());
  EXPECT_FALSE(overhead->enabled());
  place({50.0f, 0.0f, 50.0f}, 0.0f);
  // The car has moved to (50, 0, 50), but the disabled camera stays at the origin where it was
  // created instead of following.
  expectNear(overhead->transform().position(), {0.0f, 0.0f, 0.0f});
}

}  // namespace
}  // namespace vondra::scenes

namespace vondra::scenes {
namespace {

// Uses no Minimap component, so it tests the engine's rule for inset cameras by itself.
TEST(MinimapInset, IsDrawnOnlyWhileItsRectangleIsShownOnACanvasThatDraws) {
  platform::DebugLog log;
  platform::Engine engine{log};
  platform::Canvas* canvas = nullptr;
  GameObject* frame = nullptr;
  platform::Camera* lens = nullptr;
  engine.loadSceneNow("Level", [&](platform::Scene& scene) {
    scene.createObject("Main").addComponent<platform::Camera>().depth = -5.0f;
    GameObject& controls = scene.createObject("DrvCanvas");
    canvas = &controls.addComponent<platform::Canvas>();
    frame = &scene.createObject("Minimap", &controls);
    frame->addComponent<platform::UiRect>();
    lens = &scene.createObject("MinimapCamera").addComponent<platform::Camera>();
    lens->depth = 5.0f;
    // Having a viewport rectangle is what makes this camera an inset.
    lens->viewport = frame;
  });
  engine.frame(kFrame);
  EXPECT_EQ(platform::insetCamera(engine), lens);
  EXPECT_EQ(platform::Camera::main(engine)->gameObject().name, "Main")
      << "the inset is never the main camera, whatever its depth";
  // Each condition is broken alone and restored before the next, so every null has one cause. No
  // frame runs in between: the answer follows the present state.
  canvas->setEnabled(false);  // a panel is up: the controls' canvas stops drawing
  EXPECT_EQ(platform::insetCamera(engine), nullptr);
  canvas->setEnabled(true);
  frame->setActive(false);
  EXPECT_EQ(platform::insetCamera(engine), nullptr);
  frame->setActive(true);
  lens->setEnabled(false);
  EXPECT_EQ(platform::insetCamera(engine), nullptr);
}

}  // namespace
}  // namespace vondra::scenes
