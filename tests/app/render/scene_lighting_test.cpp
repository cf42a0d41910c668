#include "app/render/scene_lighting.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/light.h"

namespace vondra::app {
namespace {

using platform::Light;
using platform::Scene;
using platform::Vec3;

class SceneLightingTest : public ::testing::Test {
 protected:
  Light& addLight(Scene& scene, const char* name, Light::Type type, float intensity,
                  Vec3 eulerDegrees = Vec3(90, 0, 0)) {
    platform::GameObject& object = scene.createObject(name);
    object.transform().setLocalEulerAngles(eulerDegrees);
    Light& light = object.addComponent<Light>();
    light.type = type;
    light.intensity = intensity;
    return light;
  }

  platform::DebugLog log;
  platform::Engine engine{log};
};

TEST(SkyLook, FollowsTheSkyMaterialsColourAndRotation) {
  EXPECT_FALSE(skyLookOf(nullptr).drawn);

  platform::Material sky;
  sky.color = platform::Color(0.45f, 0.65f, 0.9f, 1.0f);
  const SkyLook day = skyLookOf(&sky);
  EXPECT_TRUE(day.drawn);
  // Deeper overhead than at the horizon, which is paler (nearer white) than the colour.
  EXPECT_LT(day.zenith.b, day.horizon.b);
  EXPECT_GT(day.horizon.r, 0.45f);
  EXPECT_GT(day.zenith.b, day.zenith.r);  // still the colour's own hue
  EXPECT_FLOAT_EQ(day.rotationRadians, 0.0f);

  sky.color = platform::Color(1.0f, 0.5f, 0.25f, 1.0f);
  sky.setFloat("_Rotation", 450.0f);
  const SkyLook dusk = skyLookOf(&sky);
  EXPECT_GT(dusk.zenith.r, dusk.zenith.b);
  EXPECT_NEAR(dusk.rotationRadians, glm::radians(90.0f), 1e-5f);  // turns repeat every 360
  EXPECT_EQ(dusk.tint, Vec3(1.0f, 0.5f, 0.25f));

  sky.mainTexture = platform::Texture::create(8, 4, platform::Texture::Format::RGB24, false);
  EXPECT_EQ(skyLookOf(&sky).panorama, sky.mainTexture);
}

TEST_F(SceneLightingTest, TheBrightestDirectionalLightLeadsAndIntensityScalesIt) {
  engine.loadSceneNow("Test", [&](Scene& s) {
    addLight(s, "Fill", Light::Type::Directional, 0.3f);
    addLight(s, "Sun", Light::Type::Directional, 1.5f, Vec3(90, 0, 0)).color =
        platform::Color(1.0f, 0.5f, 0.5f, 1.0f);
    addLight(s, "Lamp", Light::Type::Point, 2.0f).gameObject().transform().localPosition = {1, 2,
                                                                                            3};
    addLight(s, "Torch", Light::Type::Spot, 1.0f);
    addLight(s, "Broken", Light::Type::Directional, 5.0f).setEnabled(false);
  });
  const SceneLighting lighting = collectLighting(engine, SkyLook{});
  ASSERT_EQ(lighting.directional.size(), 2u);
  const DirectionalLightData& sun = lighting.directional[0];
  EXPECT_NEAR(sun.color.r, 1.5f, 1e-5f);
  EXPECT_NEAR(sun.color.g, 0.75f, 1e-5f);
  // Pitched 90 degrees down: the light travels straight down.
  EXPECT_NEAR(sun.direction.y, -1.0f, 1e-5f);
  EXPECT_NEAR(lighting.directional[1].color.r, 0.3f, 1e-5f);
  ASSERT_EQ(lighting.local.size(), 2u);
  EXPECT_EQ(lighting.local[0].position, Vec3(1, 2, 3));
  EXPECT_LE(lighting.local[0].cosCutoff, -1.0f);  // a point light shines all round
  EXPECT_GT(lighting.local[1].cosCutoff, 0.5f);   // a spot light has a cone
}

TEST_F(SceneLightingTest, ANightLightDimsTheAmbientAndTheSky) {
  Light* sun = nullptr;
  engine.loadSceneNow("Test",
                      [&](Scene& s) { sun = &addLight(s, "Sun", Light::Type::Directional, 1.0f); });
  platform::Material skyMaterial;
  const SkyLook sky = skyLookOf(&skyMaterial);
  const SceneLighting day = collectLighting(engine, sky);
  sun->intensity = 0.2f;
  const SceneLighting night = collectLighting(engine, sky);
  EXPECT_LT(night.skyAmbient.b, day.skyAmbient.b * 0.7f);
  EXPECT_LT(night.groundAmbient.r, day.groundAmbient.r * 0.7f);
  EXPECT_LT(night.skyBrightness, day.skyBrightness * 0.7f);
  EXPECT_LT(night.directional[0].color.r, day.directional[0].color.r);
}

TEST_F(SceneLightingTest, ASceneWithoutLightsStillGetsAKeyLightFromAbove) {
  engine.loadSceneNow("Test", [&](Scene&) {});
  const SceneLighting lighting = collectLighting(engine, SkyLook{});
  ASSERT_EQ(lighting.directional.size(), 1u);
  EXPECT_LT(lighting.directional[0].direction.y, -0.5f);
  EXPECT_GT(lighting.skyAmbient.r, 0.0f);
}

}  // namespace
}  // namespace vondra::app
