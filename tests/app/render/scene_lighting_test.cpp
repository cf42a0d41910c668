/*
 * Checks how a scene's lights and its sky material are reduced to the values used for lighting.
 * skyLookOf turns a material into a SkyLook; collectLighting combines that look with the enabled
 * lights in the engine and, if given, the eye's position. The result has separate lists for
 * directional and local lights, along with ambient colours and a sky brightness. Lights are found
 * again by their place in these lists, so the tests depend on the ranking of directional lights
 * and on local ones keeping the order they were made in.
 */
#include "app/render/scene_lighting.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/render/light.h"

namespace vondra::app {
namespace {

using platform::Light;
using platform::Scene;
using platform::Vec3;

class SceneLightingTest : public ::testing::Test {
 protected:
  // The default angles pitch the light 90 degrees, so that it shines straight down.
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
  // A null material is allowed and means that no sky is drawn.
  EXPECT_FALSE(skyLookOf(nullptr).drawn);

  platform::Material sky;
  sky.color = platform::Color(0.45f, 0.65f, 0.9f, 1.0f);
  const SkyLook day = skyLookOf(&sky);
  EXPECT_TRUE(day.drawn);
  // Deeper overhead than at the horizon, which is paler (nearer white) than the colour.
  EXPECT_LT(day.zenith.b, day.horizon.b);
  // 0.45 is the material's own red, so a higher value at the horizon shows the shift towards
  // white.
  EXPECT_GT(day.horizon.r, 0.45f);
  EXPECT_GT(day.zenith.b, day.zenith.r);  // still the colour's own hue
  EXPECT_FLOAT_EQ(day.rotationRadians, 0.0f);

  // A reddish colour after a bluish one: the zenith must follow the material and not a built-in
  // blue.
  sky.color = platform::Color(1.0f, 0.5f, 0.25f, 1.0f);
  // 450 - 360 = 90, the angle expected below.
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
    // The strongest directional light of all, but disabled. If it were counted, it would lead the
    // list.
    addLight(s, "Broken", Light::Type::Directional, 5.0f).setEnabled(false);
  });
  const SceneLighting lighting = collectLighting(engine, SkyLook{});
  ASSERT_EQ(lighting.directional.size(), 2u);
  // The sun was made after the fill light yet comes first. Its colour arrives multiplied by its
  // intensity: 1.5 * 1.0 = 1.5 for red and 1.5 * 0.5 = 0.75 for green.
  const DirectionalLightData& sun = lighting.directional[0];
  EXPECT_NEAR(sun.color.r, 1.5f, 1e-5f);
  EXPECT_NEAR(sun.color.g, 0.75f, 1e-5f);
  // Pitched 90 degrees down: the light travels straight down.
  EXPECT_NEAR(sun.direction.y, -1.0f, 1e-5f);
  EXPECT_NEAR(lighting.directional[1].color.r, 0.3f, 1e-5f);
  ASSERT_EQ(lighting.local.size(), 2u);
  EXPECT_EQ(lighting.local[0].position, Vec3(1, 2, 3));
  // No cosine is below -1, so with this cutoff every direction lies within the cone. For the spot
  // light, a value above 0.5 means a half angle under 60 degrees.
  EXPECT_LE(lighting.local[0].cosCutoff, -1.0f);  // a point light shines all round
  EXPECT_GT(lighting.local[1].cosCutoff, 0.5f);   // a spot light has a cone
}

TEST_F(SceneLightingTest, ANightLightDimsTheAmbientAndTheSky) {
  // Kept outside the lambda so that the light can be changed later without loading the scene
  // again.
  Light* sun = nullptr;
  engine.loadSceneNow("Test",
                      [&](Scene& s) { sun = &addLight(s, "Sun", Light::Type::Directional, 1.0f); });
  platform::Material skyMaterial;
  const SkyLook sky = skyLookOf(&skyMaterial);
  const SceneLighting day = collectLighting(engine, sky);
  // The same sky is passed both times, so the light alone causes the difference. It drops to a
  // fifth, and the ambient and sky values must fall below 70 percent of their day values.
  sun->intensity = 0.2f;
  const SceneLighting night = collectLighting(engine, sky);
  EXPECT_LT(night.skyAmbient.b, day.skyAmbient.b * 0.7f);
  EXPECT_LT(night.groundAmbient.r, day.groundAmbient.r * 0.7f);
  EXPECT_LT(night.skyBrightness, day.skyBrightness * 0.7f);
  EXPECT_LT(night.directional[0].color.r, day.directional[0].color.r);
}

TEST_F(SceneLightingTest, OfMoreLampsThanTheShadersTakeThoseNearestTheEyeAreKept) {
  // A street of lamps 10 m apart along +z.
  engine.loadSceneNow("Test", [&](Scene& s) {
    for (int i = 0; i < 10; ++i)
      addLight(s, "Lamp", Light::Type::Point, 1.0f).gameObject().transform().localPosition = {
          0.0f, 6.0f, 10.0f * static_cast<float>(i)};
  });
  // Along z the eye is 12, 2, 8 and 18 m from the lamps at 50, 60, 70 and 80. The next nearest, at
  // 40, is 22 m away and drops out. The height difference is the same for each lamp, so it does
  // not change the ranking.
  const SceneLighting nearEnd = collectLighting(engine, SkyLook{}, Vec3(0.0f, 2.0f, 62.0f));
  ASSERT_EQ(nearEnd.local.size(), SceneLighting::kMaxLocal);
  std::vector<float> kept;
  for (const LocalLightData& light : nearEnd.local) kept.push_back(light.position.z);
  // Sorted by distance the list would begin with 60; nearness decides which lamps stay, not their
  // order.
  EXPECT_EQ(kept, (std::vector<float>{50.0f, 60.0f, 70.0f, 80.0f}));  // in the order made

  // Without an eye, the first made.
  const SceneLighting anywhere = collectLighting(engine, SkyLook{});
  ASSERT_EQ(anywhere.local.size(), SceneLighting::kMaxLocal);
  EXPECT_EQ(anywhere.local.back().position.z, 30.0f);
}

// With no light in the scene, collectLighting supplies a directional one, so the list is not
// empty.
TEST_F(SceneLightingTest, ASceneWithoutLightsStillGetsAKeyLightFromAbove) {
  engine.loadSceneNow("Test", [&](Scene&) {});
  const SceneLighting lighting = collectLighting(engine, SkyLook{});
  ASSERT_EQ(lighting.directional.size(), 1u);
  EXPECT_LT(lighting.directional[0].direction.y, -0.5f);
  EXPECT_GT(lighting.skyAmbient.r, 0.0f);
}

}  // namespace
}  // namespace vondra::app
