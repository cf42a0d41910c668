// car_script and ToolTip.

#include <gtest/gtest.h>

#include <memory>

#include "garage/car_script.h"
#include "garage/tool_tip.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra {
namespace {

using platform::GameObject;

// Puts each small component on an object in a real engine, then reads back what it did from the
// log or the object's active flag. A scene is built inside loadSceneNow, where the component's
// fields are set before any frame runs. The log is declared first because both the settings and
// the engine are constructed from it.
class SmallBehaviours : public ::testing::Test {
 protected:
  SmallBehaviours() { engine.setSettings(settings.get()); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0f / 60.0f);
  }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
};

TEST_F(SmallBehaviours, ACarScriptLogsEachTimeItsCarIsShownAndOffersItsFigures) {
  car_script* figures = nullptr;
  GameObject* car = nullptr;
  engine.loadSceneNow("Showroom", [&](platform::Scene& scene) {
    car = &scene.createObject("Car");
    // Off from the build on, so the frame below logs nothing and the two lines counted later come
    // from the two activations alone.
    car->setActive(false);
    figures = &car->addComponent<car_script>();
    figures->accelration = 0.6f;
    figures->steering = 0.25f;
  });
  frames(1);
  EXPECT_EQ(log.count("get_def_color"), 0u);
  car->setActive(true);
  car->setActive(false);
  car->setActive(true);
  EXPECT_EQ(log.count("get_def_color"), 2u);
  const platform::TypeInfo& type = figures->typeInfo();
  // The figures are read by field name, so the spelling must match the member's exactly.
  EXPECT_FLOAT_EQ(type.findScalar("accelration")->get(*figures), 0.6f);
  EXPECT_FLOAT_EQ(type.findScalar("steering")->get(*figures), 0.25f);
}

TEST_F(SmallBehaviours, AToolTipHidesItsObjectWhenTheSceneStartsUnlessToldNotTo) {
  for (const bool disableOnStart : {true, false}) {
    GameObject* tip = nullptr;
    engine.loadSceneNow("Level", [&](platform::Scene& scene) {
      tip = &scene.createObject("Tip");
      tip->addComponent<ToolTip>().m_disableOnStart = disableOnStart;
    });
    EXPECT_TRUE(tip->activeSelf());  // shown until its first frame
    frames(1);
    EXPECT_EQ(tip->activeSelf(), !disableOnStart) << disableOnStart;
  }
}

}  // namespace
}  // namespace vondra
