/*
 * Runs HoldToStart in a small scene and checks how a press drains its indicator, fades the canvas
 * group and swaps the hold screen for the loading screen. open() builds the scene, the first frame
 * starts the component, and a press or a direct Down() takes the first step at once; further steps
 * follow with game time. frameWhen() then counts frames up to handedOver(). The stored Hold value
 * decides whether the screen waits for a press or hands over in its start frame. References left
 * unset on purpose show what is logged and what still works.
 */
#include "loading/hold_to_start.h"

#include <gtest/gtest.h>

#include "loading_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::loading_test {
namespace {

using platform::GameObject;

// Which references the scene sets.
struct HoldToStartScreenParts {
  bool img = true;
  bool start = true;
  bool loadingScreen = true;
};

// The hold-to-start screen (a canvas group with the hold button and its indicator) and the
// loading screen it hands over to, hidden until then.
class HoldToStartScreen : public LoadingFixture {
 protected:
  // Every object is created whatever parts says; a part that is off merely leaves the reference
  // unset, so the tests can still inspect the object. A second call replaces the scene and these
  // pointers but keeps the store and the log.
  void open(HoldToStartScreenParts parts = {}) {
    build([&](platform::Scene& s) {
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<platform::Canvas>();
      screen = &s.createObject("HoldScreen", &canvas);
      group = &screen->addComponent<platform::CanvasGroup>();
      hold = &screen->addComponent<HoldToStart>();
      indicator = &s.createObject("Indicator", screen).addComponent<platform::Image>();
      indicator->fillMethod = platform::Image::FillMethod::Radial360;
      button = &s.createObject("Hold", screen).addComponent<platform::Button>();
      button->bind(*hold, "Down");
      loading = &s.createObject("LoadingScreen", &canvas);
      loading->setActive(false);
      if (parts.img) hold->img = indicator;
      if (parts.start) hold->start = group;
      if (parts.loadingScreen) hold->LoadingScreen = loading;
    });
  }
  bool handedOver() const { return loading->activeSelf() && !screen->activeSelf(); }

  GameObject* screen = nullptr;
  GameObject* loading = nullptr;
  platform::CanvasGroup* group = nullptr;
  platform::Image* indicator = nullptr;
  platform::Button* button = nullptr;
  HoldToStart* hold = nullptr;
};

TEST_F(HoldToStartScreen, OnePressDrainsTheIndicatorAndHandsOverTheStepAfterItIsEmpty) {
  open();
  // The start frame has to pass before the press, since it sets the fill back to full.
  frames(1);
  ASSERT_TRUE(button->press());
  hold->UP();  // letting go does not stop the drain
  // The press has already taken one step without a frame running: 1 - 0.02 = 0.98.
  EXPECT_FLOAT_EQ(indicator->fillAmount(), 0.98f);
  EXPECT_FLOAT_EQ(group->alpha, hold->i);
  // The press ran step 1; steps 2 to 50 follow one a frame and leave a tiny rest above 0.
  frames(49);
  EXPECT_GT(indicator->fillAmount(), 0.0f);
  EXPECT_LT(indicator->fillAmount(), 1e-5f);
  EXPECT_FLOAT_EQ(group->alpha, hold->i);
  EXPECT_FALSE(loading->activeSelf());
  frames(1);  // step 51 empties it
  // The image stays at exactly 0 while i goes below it, so the two are checked apart here.
  EXPECT_EQ(indicator->fillAmount(), 0.0f);
  EXPECT_LT(hold->i, 0.0f);
  EXPECT_TRUE(screen->activeSelf());
  frames(1);  // step 52 sees it empty
  EXPECT_TRUE(handedOver());
  // The fallback coming back proves that a normal hand-over stores nothing under Hold.
  EXPECT_EQ(engine.settings().getString(keys::Hold, "<none>"), "<none>");
}

struct FrameRateCase {
  float frameLength;
  int handOverFrame;  // 51 steps after the press's own, each at least 0.01 s and one frame
};

class HoldToStartFrameRates : public HoldToStartScreen,
                              public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(HoldToStartFrameRates, EachStepLastsAtLeastAHundredthOfASecondAndOneFrame) {
  open();
  frames(1, GetParam().frameLength);
  hold->Down();
  EXPECT_EQ(frameWhen([&] { return handedOver(); }, 1000, GetParam().frameLength),
            GetParam().handOverFrame);
}

// Frames of 1/30 s and 1/60 s are longer than 0.01 s, so each carries one step: 51 frames. At
// 0.005 s a step needs two frames: 51 x 2 = 102.
INSTANTIATE_TEST_SUITE_P(Rates, HoldToStartFrameRates,
                         ::testing::Values(FrameRateCase{1.0f / 30.0f, 51},
                                           FrameRateCase{1.0f / 60.0f, 51},
                                           FrameRateCase{0.005f, 102}),
                         [](const auto& info) {
                           // Adding 0.5 before the cast rounds to the nearest whole rate, so a
                           // quotient a shade under 30 is not cut to 29.
                           return vondra::test::caseName(
                               static_cast<int>(1.0f / info.param.frameLength + 0.5f), "fps");
                         });

TEST_F(HoldToStartScreen, TwoPressesDrainSideBySideAboutTwiceAsFast) {
  open();
  frames(1);
  // Both calls lower the same i at once, giving 1 - 2 x 0.02 = 0.96 before a frame runs. After 24
  // frames 2 + 48 = 50 steps are done.
  hold->Down();
  hold->Down();
  EXPECT_FLOAT_EQ(indicator->fillAmount(), 0.96f);
  // Two steps a frame: the 51st lowering comes in frame 25, and the second drain sees it empty
  // in the same frame.
  EXPECT_EQ(frameWhen([&] { return handedOver(); }, 1000), 25);
}

TEST_F(HoldToStartScreen, APausedGameHoldsTheDrain) {
  open();
  frames(1);
  engine.time().timeScale = 0.0f;
  hold->Down();
  frames(200);
  EXPECT_FLOAT_EQ(indicator->fillAmount(), 0.98f);
  EXPECT_TRUE(screen->activeSelf());
  engine.time().timeScale = 1.0f;
  // All 51 steps are still to come, so none of the 200 paused frames counted.
  EXPECT_EQ(frameWhen([&] { return handedOver(); }, 1000), 51);
}

TEST_F(HoldToStartScreen, IsSkippedOnceAfterALevelsHomeButtonAndShownOnTheNextMenuStart) {
  settings->setString(keys::Hold, "no");  // what the level's home button leaves
  open();
  frames(1);
  EXPECT_TRUE(handedOver());
  EXPECT_EQ(settings->getString(keys::Hold), "Yes");
  EXPECT_FLOAT_EQ(hold->i, 1.0f);

  open();  // the next start of the menu
  frames(1);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_EQ(settings->getString(keys::Hold), "Yes");
  // Longer than the 51 frames of a whole drain, so one that started by itself would show.
  frames(60);
  EXPECT_TRUE(screen->activeSelf());  // waits for a press
}

TEST_F(HoldToStartScreen, StartResetsTheFillToFull) {
  open();
  hold->i = 0.25f;
  frames(1);
  EXPECT_FLOAT_EQ(hold->i, 1.0f);
}

TEST_F(HoldToStartScreen, WithoutAnIndicatorAPressLogsOnceAndChangesNothing) {
  open({.img = false});
  frames(1);
  hold->Down();
  frames(100);
  EXPECT_EQ(log.count("HoldToStart: img is not set"), 1u);
  EXPECT_FLOAT_EQ(hold->i, 1.0f);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

TEST_F(HoldToStartScreen, WithoutACanvasGroupTheDrainLogsOnceAndStillHandsOver) {
  open({.start = false});
  frames(1);
  hold->Down();
  EXPECT_EQ(frameWhen([&] { return handedOver(); }, 1000), 51);
  EXPECT_EQ(log.count("HoldToStart: start is not set"), 1u);
}

TEST_F(HoldToStartScreen, WithoutALoadingScreenItLogsAndStillHidesItself) {
  open({.loadingScreen = false});
  frames(1);
  hold->Down();
  // handedOver() cannot hold here, as the loading screen is never switched on, so the hold screen
  // is watched alone.
  EXPECT_EQ(frameWhen([&] { return !screen->activeSelf(); }, 1000), 51);
  EXPECT_EQ(log.count("HoldToStart: LoadingScreen is not set"), 1u);
  EXPECT_FALSE(loading->activeSelf());
}

TEST_F(HoldToStartScreen, ASkipWithoutALoadingScreenLogsAndStillConsumesTheMark) {
  settings->setString(keys::Hold, "no");
  open({.loadingScreen = false});
  frames(1);
  EXPECT_FALSE(screen->activeSelf());
  // The mark is used up even though nothing could be shown, so the next start waits for a press
  // again.
  EXPECT_EQ(settings->getString(keys::Hold), "Yes");
  EXPECT_EQ(log.count("HoldToStart: LoadingScreen is not set"), 1u);
}

}  // namespace
}  // namespace vondra::loading_test
