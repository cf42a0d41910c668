// ResultPanel: a result panel opens on top, closing what is up and what could open over it.

#include "level/result_panel.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace vondra {
namespace {

using platform::GameObject;

TEST(ResultPanel, OpeningClosesEveryPanelAndControlItNames) {
  platform::DebugLog log;
  platform::Engine engine{log};
  GameObject *result = nullptr, *task = nullptr, *pause = nullptr, *controls = nullptr,
             *untouched = nullptr;
  engine.loadSceneNow("Level", [&](platform::Scene& scene) {
    GameObject& ui = scene.createObject("UI");
    result = &scene.createObject("Failed", &ui);
    task = &scene.createObject("Task", &ui);
    pause = &scene.createObject("Pause", &ui);
    controls = &scene.createObject("Controls");
    untouched = &scene.createObject("Hud", &ui);
    pause->setActive(false);
    result->addComponent<ResultPanel>().closes = {task, pause, nullptr, controls};
    result->setActive(false);
  });
  engine.frame(1.0f / 60.0f);
  ASSERT_TRUE(task->activeSelf());
  result->setActive(true);
  EXPECT_FALSE(task->activeSelf());
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_FALSE(controls->activeSelf());
  EXPECT_TRUE(untouched->activeSelf());
  EXPECT_TRUE(result->activeSelf());
  // Shown again later (a panel the player opened meanwhile): it goes again.
  result->setActive(false);
  pause->setActive(true);
  result->setActive(true);
  EXPECT_FALSE(pause->activeSelf());
}

}  // namespace
}  // namespace vondra
