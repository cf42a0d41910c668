// The player's headlamps: a light of the car (not of its model) that follows it, shines only in
// the dark and keeps its place among the lights the renderer takes; the lamp glass glows.

#include <gtest/gtest.h>

#include "app/render/scene_lighting.h"
#include "platform/core/engine.h"
#include "platform/render/glow.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_model.h"
#include "scenes/cars/drivable_car.h"
#include "scenes/cars/traffic_car.h"

namespace vondra::app {
namespace {

using platform::GameObject;
using platform::Light;
using platform::Vec3;

class HeadlampsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [&](platform::Scene& s) {
      GameObject& sunObject = s.createObject("Sun");
      sunObject.transform().setLocalEulerAngles(Vec3(50, 30, 0));
      sun = &sunObject.addComponent<Light>();
      car = &scenes::buildDrivableCar(s, nullptr, 0);
      // Street lamps round the camera, nearer it than the car.
      for (int i = 0; i < 5; ++i) {
        GameObject& lamp = s.createObject("StreetLamp");
        lamp.transform().localPosition = Vec3(static_cast<float>(i) - 2.0f, 4.0f, -8.0f);
        lamp.addComponent<Light>().type = Light::Type::Point;
      }
    });
    engine.frame(1.0f / 60);
  }

  // The spot lights the renderer takes with the camera at `eye`.
  std::vector<LocalLightData> spots(Vec3 eye) const {
    std::vector<LocalLightData> found;
    for (const LocalLightData& light : collectLighting(engine, SkyLook{}, eye).local)
      if (light.cosCutoff > -1.0f) found.push_back(light);
    return found;
  }

  platform::DebugLog log;
  platform::Engine engine{log};
  Light* sun = nullptr;
  GameObject* car = nullptr;
};

TEST_F(HeadlampsTest, ShineOnlyAtNightAndInRain) {
  const struct {
    const char* look;
    float sun;
    bool lit;
  } cases[] = {{"city day", 1.15f, false},
               {"level day", 0.8f, false},
               {"rain", 0.52f, true},
               {"night", 0.22f, true},
               {"level night", 0.1f, true}};
  for (const auto& c : cases) {
    sun->intensity = c.sun;
    EXPECT_EQ(spots(Vec3(0, 2, -6)).size(), c.lit ? 1u : 0u) << c.look;
  }
}

TEST_F(HeadlampsTest, FollowTheCarAndLightTheRoadAheadOfIt) {
  sun->intensity = 0.22f;
  car->transform().localPosition = Vec3(40, 0, 10);
  car->transform().setLocalEulerAngles(Vec3(0, 90, 0));  // facing +x
  engine.frame(1.0f / 60);
  // The camera among the street lamps, far from the car: the beam is kept all the same.
  const auto beams = spots(Vec3(0, 2, -6));
  ASSERT_EQ(beams.size(), 1u);
  const LocalLightData& beam = beams[0];
  EXPECT_GT(beam.position.x, 41.0f);  // at the car's nose
  EXPECT_NEAR(beam.position.z, 10.0f, 0.01f);
  EXPECT_GT(beam.direction.x, 0.9f);
  EXPECT_LT(beam.direction.y, 0.0f);  // tipped down to the road
  // The road 12 m ahead is lit, the road behind the car not.
  EXPECT_GT(localLightShare(beam, Vec3(52, 0, 10), Vec3(0, 1, 0)), 0.1f);
  EXPECT_EQ(localLightShare(beam, Vec3(30, 0, 10), Vec3(0, 1, 0)), 0.0f);
}

TEST_F(HeadlampsTest, TheLampGlassGlowsAndATrafficCarsBeamGivesWayToThePlayers) {
  GameObject* model = car->findChild("Model");
  ASSERT_NE(model, nullptr);
  const scenes::CarLamps lamps = scenes::carLamps(*model);
  for (platform::MeshRenderer* glass :
       {lamps.head[0], lamps.head[1], lamps.tail[0], lamps.tail[1]}) {
    ASSERT_NE(glass, nullptr);
    EXPECT_GT(glass->material->getFloat(platform::kGlowProperty), 0.0f);
  }
  // The body does not glow.
  EXPECT_EQ(model->findChild("Body")->getComponent<platform::MeshRenderer>()->material->getFloat(
                platform::kGlowProperty),
            0.0f);

  GameObject& traffic =
      scenes::buildTrafficCar(engine.activeScene(), nullptr, scenes::carCatalogue()[1], "Enmey");
  Light* theirs = traffic.findChild("Headlamps")->getComponent<Light>();
  ASSERT_NE(theirs, nullptr);
  EXPECT_FALSE(theirs->important);
  EXPECT_TRUE(theirs->onlyInTheDark);
  EXPECT_TRUE(car->findChild("Headlamps")->getComponent<Light>()->important);
}

}  // namespace
}  // namespace vondra::app
