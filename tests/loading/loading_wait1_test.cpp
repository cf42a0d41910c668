/*
 * Follows LoadingWait1 frame by frame as it fills a bar, writes the percentage as text and finally
 * swaps its own screen for the menu panel. open() sets up the bar at a chosen fill, and each frame
 * then moves it one step, whatever the time scale. The remaining tests leave out one reference
 * each and check the log and what still happens.
 */
#include "loading/loading_wait1.h"

#include <gtest/gtest.h>

#include <string>

#include "loading_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vondra::loading_test {
namespace {

using platform::GameObject;

// Which references the scene sets.
struct LoadingWait1ScreenParts {
  float startFill = 0.0f;
  bool full = true;
  bool percentage = true;
  bool menu = true;
};

// A loading bar with its percentage, in front of the hidden panel it hands over to.
class LoadingWait1Screen : public LoadingFixture {
 protected:
  // The menu panel and the screen are siblings, so switching off the screen cannot hide the menu.
  void open(LoadingWait1ScreenParts parts = {}) {
    build([&](platform::Scene& s) {
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<platform::Canvas>();
      menu = &s.createObject("Menu", &canvas);
      menu->setActive(false);
      screen = &s.createObject("LoadingScreen", &canvas);
      wait = &screen->addComponent<LoadingWait1>();
      bar = &s.createObject("Bar", screen).addComponent<platform::Image>();
      bar->fillMethod = platform::Image::FillMethod::Horizontal;
      bar->setFillAmount(parts.startFill);
      text = &s.createObject("Percentage", screen).addComponent<platform::Text>();
      if (parts.full) wait->full = bar;
      if (parts.percentage) wait->percentage = text;
      if (parts.menu) wait->menu = menu;
    });
  }
  bool handedOver() const { return menu->activeSelf() && !screen->activeSelf(); }

  GameObject* menu = nullptr;
  GameObject* screen = nullptr;
  LoadingWait1* wait = nullptr;
  platform::Image* bar = nullptr;
  platform::Text* text = nullptr;
};

TEST_F(LoadingWait1Screen, FromEmptyTheBarIsFullInThe501stFrame) {
  open();
  frames(500);
  EXPECT_LT(bar->fillAmount(), 1.0f);
  // The bar is just short of 1, and the cast drops the fraction, so 99 is the highest number shown
  // this way.
  EXPECT_EQ(wait->a, 99);
  EXPECT_EQ(text->text, "99");
  EXPECT_FALSE(menu->activeSelf());
  frames(1);
  EXPECT_EQ(bar->fillAmount(), 1.0f);
  // The full frame writes this fixed text instead of a number worked out from the fill, which
  // would be 100.
  EXPECT_EQ(text->text, "98 %");
  EXPECT_TRUE(handedOver());
}

TEST_F(LoadingWait1Screen, ShowsTheTruncatedWholePercentageEachFrame) {
  open();
  // Ends at 500 because frame 501 writes "98 %" instead of the number.
  for (int frame = 1; frame <= 500; ++frame) {
    frames(1);
    const int whole = static_cast<int>(bar->fillAmount() * 100.0f);
    ASSERT_EQ(wait->a, whole) << "frame " << frame;
    ASSERT_EQ(text->text, std::to_string(whole)) << "frame " << frame;
  }
}

TEST_F(LoadingWait1Screen, ABarLessThanOneStepFromFullHandsOverInItsFirstFrame) {
  open({.startFill = 0.9985f});
  frames(1);
  EXPECT_EQ(text->text, "98 %");
  EXPECT_TRUE(handedOver());
}

TEST_F(LoadingWait1Screen, MovesPerFrameEvenWhileTheGameIsPaused) {
  engine.time().timeScale = 0.0f;
  open();
  // The same 501 frames as in an unpaused game: the bar goes by frames, not by seconds.
  EXPECT_EQ(frameWhen([&] { return handedOver(); }, 1000), 501);
}

TEST_F(LoadingWait1Screen, WithoutABarItLogsOnceAndWaits) {
  open({.full = false});
  // Goes past the 501 frames a bar would need.
  frames(600);
  EXPECT_EQ(log.count("LoadingWait1: full is not set"), 1u);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(menu->activeSelf());
}

TEST_F(LoadingWait1Screen, WithoutAPercentageTextItLogsOnceAndStillHandsOver) {
  open({.percentage = false});
  EXPECT_EQ(frameWhen([&] { return handedOver(); }, 1000), 501);
  EXPECT_EQ(log.count("LoadingWait1: percentage is not set"), 1u);
}

TEST_F(LoadingWait1Screen, WithoutAMenuItLogsAndStillHidesItself) {
  open({.menu = false});
  EXPECT_EQ(frameWhen([&] { return !screen->activeSelf(); }, 1000), 501);
  EXPECT_EQ(log.count("LoadingWait1: menu is not set"), 1u);
  EXPECT_FALSE(menu->activeSelf());
}

}  // namespace
}  // namespace vondra::loading_test
