/*
 * Checks that loadScene leaves its splash for scene 1 of the build list after six seconds of game
 * time, or at the end of the frame when its load operation is called by name.
 */
#include "loading/load_scene.h"

#include <gtest/gtest.h>

#include "loading_fixture.h"

namespace vondra::loading_test {
namespace {

class LoadSceneSplash : public LoadingFixture {
 protected:
  loadScene& start() {
    loadScene* splash = nullptr;
    build(
        [&](platform::Scene& s) { splash = &s.createObject("Splash").addComponent<loadScene>(); });
    return *splash;
  }
};

TEST_F(LoadSceneSplash, LoadsTheMenuSixSecondsAfterItStarts) {
  start();
  // Started in frame 1; six seconds later is frame 361.
  EXPECT_EQ(frameWhen([&] { return sceneLeft(); }, 1000), 361);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
}

TEST_F(LoadSceneSplash, APausedGameHoldsTheSplash) {
  start();
  frames(300);
  engine.time().timeScale = 0.0f;
  frames(1000);
  EXPECT_EQ(sceneName(), "Fixture");
  engine.time().timeScale = 1.0f;
  // 361 - 300 = 61; the 1000 paused frames add nothing.
  EXPECT_EQ(frameWhen([&] { return sceneLeft(); }, 1000), 61);
}

TEST_F(LoadSceneSplash, LoadIsReachableByNameAndLoadsTheMenuAtTheEndOfTheFrame) {
  loadScene& splash = start();
  const platform::OperationInfo* load = splash.typeInfo().findOperation("load");
  ASSERT_NE(load, nullptr);
  // The call only asks for the scene; the switch comes when the next frame ends, so the old name
  // still stands right after it.
  load->call(splash, {});
  EXPECT_EQ(sceneName(), "Fixture");
  frames(1);
  EXPECT_EQ(sceneName(), "MainMenu");
}

}  // namespace
}  // namespace vondra::loading_test
