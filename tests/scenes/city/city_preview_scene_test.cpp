// "CityPreview": last in the build list, the free car in a lane behind the follow camera, and
// the stored look and view a benchmark of the window starts it in.

#include "scenes/city/city_preview_scene.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/store/settings.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/build_list.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_look.h"
#include "scenes/city/city_preview_views.h"
#include "support/physics_world.h"

namespace vondra::scenes {
namespace {

using platform::GameObject;
using platform::Vec3;

// Loads the preview scene from the real build list with a look and a view already stored, then
// examines the objects the scene brings up. A test calls load() first: the stored values have to
// be in place before the scene is loaded, and the later checks need the frames run after it. The
// fixture's world holds the engine the tests query, and its settings live in memory, so each test
// starts from its own values.
class CityPreview : public ::testing::Test {
 protected:
  void load(int storedLook, int storedView) {
    settings->setInt("CityPreviewLook", storedLook);
    settings->setInt("CityPreviewView", storedView);
    world.engine->setSettings(settings.get());
    world.engine->setBuildList(buildList());
    const int index = world.engine->sceneIndex(kCityPreview);
    // Pins the end of the list: with N entries the preview is at N - 1 and the proving ground at N
    // - 2.
    ASSERT_EQ(index, static_cast<int>(buildList().size()) - 1);
    ASSERT_EQ(world.engine->sceneIndex(kProvingGround), index - 1);
    world.engine->loadSceneNow(index);
    world.frames(2);
  }

  testing::PhysicsWorld world;
  // Declared after world because its initialiser uses world.log, and members are initialised in
  // declaration order.
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(world.log);
};

TEST_F(CityPreview, TheFreeCarWaitsInALaneWithTheFollowCameraBehindIt) {
  load(0, 0);
  GameObject* car = world.engine->findWithTag("Player");
  GameObject* start = world.engine->find("Start");
  ASSERT_NE(car, nullptr);
  ASSERT_NE(start, nullptr);
  const CityStreet* street = cityLayout().street("NS3-1");
  ASSERT_NE(street, nullptr);
  // Only x is compared, because a lane of a north-south street keeps one x along its whole length.
  EXPECT_NEAR(start->transform().position().x, street->lanePoint(0.0f).x, 1e-4f);
  EXPECT_NEAR(glm::length(car->transform().position() - start->transform().position()), 0.0f,
              0.1f);  // settled on its tyres
  // The ray starts 3 above the start point and is 3.5 long, so it ends 0.5 below it and would
  // reach the road if no car stood there.
  const auto below = world.engine->service<platform::Physics>().raycast(
      start->transform().position() + Vec3(0.0f, 3.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 3.5f);
  ASSERT_TRUE(below.has_value());
  EXPECT_NE(below->collider->attachedRigidbody(), nullptr);  // the car itself, on the road

  const platform::Camera* camera = platform::Camera::main(*world.engine);
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().tag, "MainCamera");
  EXPECT_NE(camera->gameObject().getComponent<platform::VehicleCamera>(), nullptr);
  const auto* look = world.engine->findObjectOfType<CityLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->night());
  ASSERT_NE(look->sun, nullptr);
  EXPECT_EQ(look->sun->type, platform::Light::Type::Directional);
}

TEST_F(CityPreview, StartsInTheStoredLookAndView) {
  load(3, 1);
  const auto* look = world.engine->findObjectOfType<CityLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->night());
  EXPECT_TRUE(look->raining());
  const platform::Camera* camera = platform::Camera::main(*world.engine);
  ASSERT_NE(camera, nullptr);
  // No frame is run between showStreet() and the next lookup, so the main camera has to change
  // within the call.
  EXPECT_EQ(camera->gameObject().name, "Overview");
  world.engine->findObjectOfType<CityPreviewViews>()->showStreet();
  EXPECT_EQ(platform::Camera::main(*world.engine)->gameObject().name, "Main Camera");
}

}  // namespace
}  // namespace vondra::scenes
