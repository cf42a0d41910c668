// The city's look as the level's day, night and rain operations switch it: the street lights,
// the windows, the lamps' glow, the sky and the sun; the rain round the camera and the wet roads.

#include "scenes/city/city_look.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "scenes/city/city.h"
#include "scenes/city/rain_curtain.h"

namespace vondra::scenes {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Light;
using platform::Vec3;

// The frame step, used again below to work out how far a streak may fall in one frame.
constexpr float kFrame = 1.0f / 60.0f;

// The plain sum of the three colour channels, with alpha left out. It serves to compare one look
// with another, so no perceptual weighting is needed.
float brightness(const Color& c) {
  return c.r + c.g + c.b;
}

class CityLookTest : public ::testing::Test {
 protected:
  // Builds the city as a template under a holder and then instantiates it. The tests look at the
  // copy, so they also prove that the look's references to lights, materials and rain work in an
  // instance. The assertion at the end stops a test from running with a null look.
  void SetUp() override {
    engine.loadSceneNow("Level", [&](platform::Scene& scene) {
      GameObject& sunObject = scene.createObject("Sun");
      sunObject.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
      sun = &sunObject.addComponent<Light>();
      GameObject& eye = scene.createObject("Main Camera");
      eye.tag = "MainCamera";
      eye.transform().localPosition = {31.75f, 2.4f, -80.0f};
      camera = &eye.addComponent<platform::Camera>();
      GameObject& holder = scene.createObject("Templates");
      city = &buildCityTemplate(scene, holder);
    });
    // As the level does when it starts.
    copy = &engine.instantiate(*city, Vec3(0.0f), platform::identityRotation());
    look = copy->getComponent<CityLook>();
    ASSERT_NE(look, nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  platform::DebugLog log;
  platform::Engine engine{log};
  Light* sun = nullptr;
  platform::Camera* camera = nullptr;
  GameObject* city = nullptr;
  GameObject* copy = nullptr;
  CityLook* look = nullptr;
};

// What a look shows, read off the city and the scene.
struct Shown {
  int streetLightsOn = 0;
  int facadesAtNight = 0;
  bool glows = false;
  bool rain = false;
  bool puddles = false;
  float sky = 0.0f;
  bool skyPicture = false;
  float sun = 0.0f;
  float road = 0.0f;  // the brightness of the wet-able surfaces, summed
  float lampGlow = 0.0f;
};

// Reads the state from the lights, materials and objects themselves instead of asking the look for
// its flags, so a switch that changes a flag without changing the scene is caught. Each call also
// checks that the scene's skybox is the city's sky.
Shown shownBy(const CityLook& look, const platform::Engine& engine, const Light& sun) {
  Shown s;
  // Adds a bool per light, giving the number that are lit. Comparing it with the list's size shows
  // whether all or none of them switched.
  for (const Light* light : look.streetLights) s.streetLightsOn += light->isActiveAndEnabled();
  // A facade counts as night only with both its night picture and its emission on, so a
  // half-switched one lowers the count.
  for (const CityLook::Facade& f : look.facades)
    s.facadesAtNight +=
        f.material->mainTexture == f.night && f.material->getFloat("_Emission") > 0.5f;
  s.glows = look.lampGlows->activeInHierarchy();
  s.rain = look.rain->activeInHierarchy();
  s.puddles = look.puddles->activeInHierarchy();
  EXPECT_EQ(engine.activeScene().skybox, look.sky);  // the city's sky is the scene's
  s.sky = brightness(look.sky->color);
  s.skyPicture = look.sky->mainTexture != nullptr;
  s.sun = sun.intensity;
  for (const CityLook::WetSurface& w : look.wetSurfaces) s.road += brightness(w.material->color);
  s.lampGlow = look.lampGlass->getFloat("_Emission");
  return s;
}

TEST_F(CityLookTest, ACopyShowsTheDayDryWithItsSkyAndTheScenesSun) {
  const Shown day = shownBy(*look, engine, *sun);
  EXPECT_FALSE(look->night());
  EXPECT_FALSE(look->raining());
  EXPECT_EQ(day.streetLightsOn, 0);
  EXPECT_EQ(day.facadesAtNight, 0);
  EXPECT_FALSE(day.glows);
  EXPECT_FALSE(day.rain);
  EXPECT_FALSE(day.puddles);
  EXPECT_FALSE(day.skyPicture);  // the drawn sky with its clouds
  EXPECT_GT(day.sun, 1.0f);
  EXPECT_FLOAT_EQ(day.lampGlow, 0.0f);
  // These minimum sizes keep the checks on lights and facades from passing on empty lists, where
  // zero lit would be true of day and night alike.
  EXPECT_GT(look->streetLights.size(), 100u);
  EXPECT_GT(look->facades.size(), 200u);
}

// Each way through the looks, and what the last one shows against the day.
struct Switching {
  const char* name;
  std::vector<std::function<void(CityLook&)>> steps;
  bool night;
  bool raining;
};

class CityLookSwitches : public CityLookTest, public ::testing::WithParamInterface<Switching> {};

// Takes a snapshot of the fresh copy first, runs the steps in order and compares the result with
// it. The expected state depends on the final night and rain values, whatever path led there.
TEST_P(CityLookSwitches, ShowWhatTheyDocument) {
  const Shown day = shownBy(*look, engine, *sun);
  for (const auto& step : GetParam().steps) step(*look);
  const Shown now = shownBy(*look, engine, *sun);
  const bool night = GetParam().night;
  const bool rain = GetParam().raining;
  EXPECT_EQ(look->night(), night);
  EXPECT_EQ(look->raining(), rain);
  EXPECT_EQ(now.streetLightsOn, night ? static_cast<int>(look->streetLights.size()) : 0);
  EXPECT_EQ(now.facadesAtNight, night ? static_cast<int>(look->facades.size()) : 0);
  EXPECT_EQ(now.glows, night);
  EXPECT_EQ(now.lampGlow > 1.0f, night);
  EXPECT_EQ(now.skyPicture, night);
  EXPECT_EQ(now.rain, rain);
  EXPECT_EQ(now.puddles, rain);
  // Either night or rain is enough to dim both sky and sun. With neither, they must return to
  // their first values, so repeated switching can't let the colours drift.
  if (night || rain) {
    EXPECT_LT(now.sky, day.sky);
    EXPECT_LT(now.sun, day.sun);
  } else {
    EXPECT_FLOAT_EQ(now.sky, day.sky);
    EXPECT_FLOAT_EQ(now.sun, day.sun);
  }
  if (rain)
    EXPECT_LT(now.road, day.road * 0.8f);  // wet and dark
  else
    EXPECT_FLOAT_EQ(now.road, day.road);  // dry again, exactly as it was
}

// Plain functions around the look's operations, so that the cases below can list their steps by
// name.
void night(CityLook& l) {
  l.setNight();
}
void day(CityLook& l) {
  l.setDay();
}
void rainOn(CityLook& l) {
  l.setRain(true);
}
void rainOff(CityLook& l) {
  l.setRain(false);
}

// Night and rain are independent: in RainyNightThenDayStillRaining, going back to day leaves the
// rain on. BackToADryDay undoes both in the order they were set, and the result must equal the
// untouched copy.
INSTANTIATE_TEST_SUITE_P(
    City, CityLookSwitches,
    ::testing::Values(Switching{"Night", {night}, true, false},
                      Switching{"NightThenDay", {night, day}, false, false},
                      Switching{"Rain", {rainOn}, false, true},
                      Switching{"RainThenDry", {rainOn, rainOff}, false, false},
                      Switching{"RainAtNight", {night, rainOn}, true, true},
                      Switching{"RainyNightThenDayStillRaining", {rainOn, night, day}, false, true},
                      Switching{"BackToADryDay", {night, rainOn, day, rainOff}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityLookTest, ScriptsAndButtonsReachTheLookByName) {
  const platform::TypeInfo& type = look->typeInfo();
  // The order leaves the look dry and in daylight again, which the two checks after the loop rely
  // on. Night and rain are then switched on by name and read back through the scalars.
  for (const char* op : {"setNight", "startRain", "stopRain", "setDay"}) {
    const platform::OperationInfo* operation = type.findOperation(op);
    ASSERT_NE(operation, nullptr) << op;
    operation->call(*look, "");
  }
  EXPECT_FALSE(look->night());
  EXPECT_FALSE(look->raining());
  type.findOperation("setNight")->call(*look, "");
  EXPECT_EQ(type.findScalar("night")->get(*look), 1.0);
  type.findOperation("startRain")->call(*look, "");
  EXPECT_EQ(type.findScalar("raining")->get(*look), 1.0);
}

TEST_F(CityLookTest, RainFallsRoundTheCameraWhereverItGoes) {
  look->setRain(true);
  auto* curtain = look->rain->getComponent<RainCurtain>();
  ASSERT_NE(curtain, nullptr);
  const auto& streaks = look->rain->children();
  ASSERT_GT(streaks.size(), 300u);

  // Collects the heights in child order, so index i in two snapshots is the same streak.
  auto heights = [&] {
    std::vector<float> y;
    for (const GameObject* s : streaks) y.push_back(s->transform().position().y);
    return y;
  };
  // The second eye position is some 150 m away in x and 175 m in z, and a single frame has to
  // bring every streak round it.
  for (const Vec3 eye : {Vec3(31.75f, 2.4f, -80.0f), Vec3(-120.0f, 30.0f, 95.0f)}) {
    camera->gameObject().transform().localPosition = eye;
    frames(1);
    const std::vector<float> before = heights();
    for (const GameObject* s : streaks) {
      const Vec3 p = s->transform().position();
      const Vec3 flat{p.x - eye.x, 0.0f, p.z - eye.z};
      // The outer limit is a square in plan, measured by the larger of the x and z distances,
      // while the inner clearance below is a true circle round the eye. Both allow 0.01 for
      // rounding.
      EXPECT_LE(std::max(std::abs(flat.x), std::abs(flat.z)), curtain->radius + 0.01f);
      EXPECT_GE(glm::length(flat), curtain->clearance - 0.01f);
      EXPECT_LE(std::abs(p.y - eye.y), curtain->height);
    }
    frames(1);
    // Falling: most streaks are lower a frame later; the rest started over at the top.
    const std::vector<float> after = heights();
    int fell = 0;
    // A streak counts as falling if it dropped by less than one and a half frames' worth of
    // fallSpeed. One that started over has moved up and isn't counted.
    for (std::size_t i = 0; i < after.size(); ++i)
      fell += after[i] < before[i] && after[i] > before[i] - curtain->fallSpeed * kFrame * 1.5f;
    // More than nine tenths must have fallen: of 400 streaks at least 361, which leaves room for
    // those that started over in this frame.
    EXPECT_GT(fell, static_cast<int>(after.size() * 9 / 10));
  }
}

}  // namespace
}  // namespace vondra::scenes
