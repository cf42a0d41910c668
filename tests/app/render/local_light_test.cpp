/*
 * Checks how much of a local light reaches a surface, and which local lights are handed to the
 * renderer. The first tests call localLightShare on hand-made lights, with no engine, varying the
 * angle to the axis, the distance and the way the surface faces. The fixture's tests build scenes
 * of real lights and call collectLighting, which picks a limited number around the camera and
 * weighs the main light's intensity to decide whether lights meant for the dark take part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/render/scene_lighting.h"
#include "platform/core/engine.h"
#include "platform/render/glow.h"
#include "platform/render/light.h"

namespace vondra::app {
namespace {

using platform::Light;
using platform::Scene;
using platform::Vec3;

// A spot at the origin shining along +z with a 60 degree cone reaching 20 m.
LocalLightData spot() {
  LocalLightData light;
  light.range = 20.0f;
  light.direction = Vec3(0, 0, 1);
  // The cutoff is the cosine of half the cone: 60 degrees across is 30 to each side, about 0.866.
  // A point is inside when its own cosine is larger.
  light.cosCutoff = std::cos(glm::radians(30.0f));
  return light;
}

// A point `distance` along a ray `degrees` off the spot's axis, facing back at the light.
float shareAt(const LocalLightData& light, float degrees, float distance) {
  const float a = glm::radians(degrees);
  const Vec3 along(std::sin(a), 0.0f, std::cos(a));
  // The surface normal points straight back at the light, so the facing angle takes nothing away
  // and only the cone and the distance shape the result.
  return localLightShare(light, along * distance, -along);
}

TEST(LocalLightShare, ASpotsConeHasASoftRimAndNothingOutside) {
  const LocalLightData light = spot();
  const struct {
    float degrees;
    bool lit;
  } cases[] = {{0, true}, {20, true}, {29, true}, {31, false}, {90, false}, {180, false}};
  // 29 and 31 degrees lie on either side of the 30 degree rim. The small threshold keeps a trace
  // of light from counting as lit.
  for (const auto& c : cases)
    EXPECT_EQ(shareAt(light, c.degrees, 5.0f) > 1e-4f, c.lit) << c.degrees;
  // Full across the middle, then fading towards the rim (not a hard edge).
  EXPECT_FLOAT_EQ(shareAt(light, 0, 5), shareAt(light, 10, 5));
  const float rim = shareAt(light, 27.0f, 5.0f);
  EXPECT_GT(rim, 0.0f);
  EXPECT_LT(rim, shareAt(light, 0, 5));
}

TEST(LocalLightShare, FadesWithDistanceToNothingAtItsRange) {
  const LocalLightData light = spot();
  // Starts above the expected shares, so the first distance has something to be less than.
  float last = 2.0f;
  for (float distance : {0.5f, 2.0f, 5.0f, 10.0f, 15.0f, 19.0f}) {
    const float share = shareAt(light, 0, distance);
    EXPECT_GT(share, 0.0f) << distance;
    EXPECT_LT(share, last) << distance;
    last = share;
  }
  // Exactly zero is wanted at the range itself, so a light dropped beyond its range leaves no
  // visible edge.
  EXPECT_EQ(shareAt(light, 0, 20.0f), 0.0f);
  EXPECT_EQ(shareAt(light, 0, 40.0f), 0.0f);
}

TEST(LocalLightShare, ASpotLightsTheGroundItGrazesAPointLightAllRound) {
  // Headlamps 0.8 m up, tipped down a little: the road 10 m ahead is lit well, not at the
  // glancing angle's own few per cent.
  LocalLightData lamps = spot();
  lamps.position = Vec3(0, 0.8f, 0);
  // The beam falls 0.1 m for each metre forward, so from 0.8 m up its axis meets the road 8 m
  // ahead.
  lamps.direction = glm::normalize(Vec3(0, -0.1f, 1));
  const float road = localLightShare(lamps, Vec3(0, 0, 10), Vec3(0, 1, 0));
  // The plain cosine between the road's normal and the way to the lamp: 0.8 m of height over about
  // 10.03 m of distance, or 0.08.
  const float glancing = 0.8f / std::sqrt(100.64f);
  // Fading by squared distance over squared range: 1 - 100.64 / 400 is about 0.75, squared below
  // to 0.56. The road must therefore get more than 3 x 0.08 x 0.56, about 0.13.
  const float reach = 1.0f - 100.64f / 400.0f;
  EXPECT_GT(road, 3.0f * glancing * reach * reach);
  EXPECT_EQ(localLightShare(lamps, Vec3(0, 0, -10), Vec3(0, 1, 0)), 0.0f);  // behind the car

  LocalLightData bulb;
  // The cutoff keeps its default, which holds the light to no cone; equal distances along z and x
  // must then give equal shares.
  bulb.range = 10.0f;
  EXPECT_FLOAT_EQ(localLightShare(bulb, Vec3(0, 0, 3), Vec3(0, 0, -1)),
                  localLightShare(bulb, Vec3(3, 0, 0), Vec3(-1, 0, 0)));
  EXPECT_EQ(localLightShare(bulb, Vec3(0, 0, 3), Vec3(0, 0, 1)), 0.0f);  // facing away
}

class LocalLightsTest : public ::testing::Test {
 protected:
  Light& addLight(Scene& scene, const char* name, Light::Type type, Vec3 position,
                  float intensity = 1.0f) {
    platform::GameObject& object = scene.createObject(name);
    object.transform().localPosition = position;
    object.transform().setLocalEulerAngles(Vec3(90, 0, 0));
    Light& light = object.addComponent<Light>();
    light.type = type;
    light.intensity = intensity;
    return light;
  }

  platform::DebugLog log;
  // Members are built in the order declared, so log has to stand above the engine that takes it.
  platform::Engine engine{log};
};

TEST_F(LocalLightsTest, AnImportantLightIsKeptAheadOfNearerStreetLamps) {
  engine.loadSceneNow("Test", [&](Scene& s) {
    // A directional light takes none of the local slots; the seven lights made after it compete
    // for them.
    addLight(s, "Moon", Light::Type::Directional, Vec3(0), 0.2f);
    Light& lamps = addLight(s, "Headlamps", Light::Type::Spot, Vec3(0, 1, 30));
    lamps.important = true;
    lamps.range = 25.0f;
    lamps.spotAngle = 60.0f;
    for (int i = 0; i < 6; ++i)
      addLight(s, "StreetLamp", Light::Type::Point, Vec3(static_cast<float>(i), 4, 0));
  });
  // From this camera a lamp's squared distance is x * x + 4, so lower x is nearer. The headlamps,
  // 30 m off, would lose to all six lamps on distance alone.
  const SceneLighting lighting = collectLighting(engine, SkyLook{}, Vec3(0, 2, 0));
  ASSERT_EQ(lighting.local.size(), SceneLighting::kMaxLocal);
  // Made first, it keeps the first slot; the three nearest lamps fill the rest.
  EXPECT_EQ(lighting.local[0].position, Vec3(0, 1, 30));
  EXPECT_FLOAT_EQ(lighting.local[0].range, 25.0f);
  EXPECT_NEAR(lighting.local[0].cosCutoff, std::cos(glm::radians(30.0f)), 1e-5f);
  for (std::size_t i = 1; i < lighting.local.size(); ++i)
    EXPECT_EQ(lighting.local[i].position, Vec3(static_cast<float>(i - 1), 4, 0));
}

TEST_F(LocalLightsTest, ALightForTheDarkShinesAtNightAndInRainNotByDay) {
  // Set inside the builder, which loadSceneNow runs before it returns, so the pointer can be used
  // in the loop below.
  Light* sun = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    sun = &addLight(s, "Sun", Light::Type::Directional, Vec3(0));
    addLight(s, "Headlamps", Light::Type::Spot, Vec3(0, 1, 2)).onlyInTheDark = true;
    addLight(s, "Lamp", Light::Type::Point, Vec3(5, 4, 0));
  });
  const struct {
    float sun;
    std::size_t lights;
  } cases[] = {{1.15f, 1}, {0.8f, 1}, {0.52f, 2}, {0.22f, 2}};
  // One scene serves all cases: only the sun's intensity changes, and each collection must read it
  // anew. The point lamp counts in every case, the headlamps only from 0.52 down.
  for (const auto& c : cases) {
    sun->intensity = c.sun;
    const SceneLighting lighting = collectLighting(engine, SkyLook{}, Vec3(0));
    EXPECT_EQ(lighting.local.size(), c.lights) << c.sun;
    EXPECT_FLOAT_EQ(lighting.darkness, platform::darknessOf(c.sun));
  }
}

}  // namespace
}  // namespace vondra::app
