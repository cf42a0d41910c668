/*
 * Checks that intro_wait holds its splash for wait_time seconds of game time and then loads scene
 * 1 of the build list, counting frames of 1/60 s from the load of the test scene.
 */
#include "loading/intro_wait.h"

#include <gtest/gtest.h>

#include "loading_fixture.h"
#include "support/case_name.h"

namespace vondra::loading_test {
namespace {

class IntroWait : public LoadingFixture {
 protected:
  // wait_time is set while the scene is built, before the first frame starts the component.
  intro_wait& start(float waitTime) {
    intro_wait* splash = nullptr;
    build([&](platform::Scene& s) {
      splash = &s.createObject("Splash").addComponent<intro_wait>();
      splash->wait_time = waitTime;
    });
    return *splash;
  }
};

TEST_F(IntroWait, WaitsTwoSecondsByDefault) {
  intro_wait splash;
  EXPECT_FLOAT_EQ(splash.wait_time, 2.0f);
}

struct WaitCase {
  float waitTime;
  int menuFrame;  // it starts in frame 1, so the menu loads wait_time x 60 frames later
};

class IntroWaitTimes : public IntroWait, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(IntroWaitTimes, LoadsTheMenuByBuildIndexOnceItsWaitIsOver) {
  start(GetParam().waitTime);
  EXPECT_EQ(frameWhen([&] { return sceneLeft(); }, 1000), GetParam().menuFrame);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
}

// Half a second is 30 frames, plus the start frame: 31.
INSTANTIATE_TEST_SUITE_P(Waits, IntroWaitTimes,
                         ::testing::Values(WaitCase{2.0f, 121}, WaitCase{0.5f, 31},
                                           WaitCase{5.0f, 301}),
                         [](const auto& info) {
                           return vondra::test::caseName(info.param.waitTime, "s");
                         });

TEST_F(IntroWait, APausedGameHoldsTheSplash) {
  start(2.0f);
  // The menu is due in frame 121; 60 frames run here, which leaves 61 for after the pause.
  frames(60);
  engine.time().timeScale = 0.0f;
  frames(600);
  EXPECT_EQ(sceneName(), "Fixture");
  engine.time().timeScale = 1.0f;
  // One second and the start frame were left when the game paused.
  EXPECT_EQ(frameWhen([&] { return sceneLeft(); }, 1000), 61);
  EXPECT_EQ(sceneName(), "MainMenu");
}

}  // namespace
}  // namespace vondra::loading_test
