/*
 * Checks how simulated ads are laid out, timed, drawn and hit by the pointer. The free functions
 * bannerRect and fullScreenAdTiming are tested alone with tables of sizes and times. The AdOverlay
 * tests follow one path: update takes the current full-screen ad, the banners, the show time and
 * the clock, and then covering, timing, commands and pointerDown answer from that state. A test
 * therefore has to call update again before it can see time pass or an ad go away.
 */
#if defined(VONDRA_HAS_WINDOW)

#include "app/ui_draw/ad_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vondra::app {
namespace {

using platform::AdFormat;
using platform::AdPosition;
using platform::AdSize;
using platform::Vec2;
using FullScreenAd = platform::SimulatedAdsSdk::FullScreenAd;
using VisibleBanner = platform::SimulatedAdsSdk::VisibleBanner;

// Failures are reported at these lines whichever case called, so what is the part of the message
// that tells the cases apart.
void expectRect(const ScreenRect& actual, const ScreenRect& expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
  EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// The whole text has to match, so a search for "Close" is not satisfied by "Close in 3".
bool saysText(const std::vector<DrawCommand>& commands, const std::string& text) {
  return std::any_of(commands.begin(), commands.end(), [&](const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Text && c.text == text;
  });
}

TEST(BannerPlacement, SitsAtItsPositionInDpScaledToTheWindow) {
  // 1280 x 720 is 640 x 360 dp: a 320 x 50 banner is 640 x 100 px.
  struct Case {
    AdSize size;
    AdPosition position;
    Vec2 screen;
    ScreenRect rect;
  };
  // At 1920 x 1080 a dp is 3 px, so the banner is 960 x 150 and its bottom right place starts at
  // 1920 - 960 = 960 and 1080 - 150 = 930. The 2000 x 720 window keeps 2 px per dp in spite of its
  // width, which puts the smart banner at 720 - 64 = 656. For the adaptive one, 15% of 360 dp is
  // 54 dp, above the minimum, hence 108 px.
  const std::vector<Case> cases{
      {AdSize::banner(), AdPosition::Top, {1280, 720}, {320, 0, 640, 100}},
      {AdSize::banner(), AdPosition::Bottom, {1280, 720}, {320, 620, 640, 100}},
      {AdSize::banner(), AdPosition::TopLeft, {1280, 720}, {0, 0, 640, 100}},
      {AdSize::banner(), AdPosition::TopRight, {1280, 720}, {640, 0, 640, 100}},
      {AdSize::banner(), AdPosition::BottomLeft, {1280, 720}, {0, 620, 640, 100}},
      {AdSize::banner(), AdPosition::BottomRight, {1280, 720}, {640, 620, 640, 100}},
      {AdSize::banner(), AdPosition::BottomRight, {1920, 1080}, {960, 930, 960, 150}},
      {AdSize::mediumRectangle(), AdPosition::Center, {1280, 720}, {340, 110, 600, 500}},
      {AdSize::mediumRectangle(), AdPosition::Center, {640, 360}, {170, 55, 300, 250}},
      // Smart banners span the window; 360 dp of height gives them 32 dp.
      {AdSize::smartBanner(), AdPosition::Top, {1280, 720}, {0, 0, 1280, 64}},
      {AdSize::smartBanner(), AdPosition::Bottom, {2000, 720}, {0, 656, 2000, 64}},
      // Adaptive: 15% of the height, at least 50 dp.
      {AdSize::landscapeAnchoredAdaptive(400), AdPosition::Top, {1280, 720}, {240, 0, 800, 108}},
  };
  for (const Case& c : cases)
    expectRect(bannerRect(c.size, c.position, c.screen), c.rect,
               std::to_string(c.size.width) + " at " + std::to_string(c.screen.x));
}

TEST(BannerPlacement, NeverLargerThanTheWindow) {
  // 1000 x 400 dp would be 2000 x 800 px here, so both sides are cut to the window and the
  // rectangle starts at the origin.
  expectRect(bannerRect(AdSize{1000, 400}, AdPosition::Center, {1280, 720}), {0, 0, 1280, 720},
             "oversized");
  // A window without a size must give plain zeros; a NaN from a division would fail the
  // comparison.
  expectRect(bannerRect(AdSize::banner(), AdPosition::Top, {0, 0}), {0, 0, 0, 0}, "no window");
}

TEST(FullScreenAdTiming, RewardedAdsCountDownBeforeTheirCloseButton) {
  struct Case {
    bool rewarded;
    double elapsed;
    double showTime;
    bool closeShown;
    int toClose;
    int toReward;
  };
  // Seconds left are rounded up and stop at 0: at 1.2 s the close button is 1.8 s away and shows
  // 2, and the reward is 3.8 s away and shows 4. The button is there at exactly 3.0 s. With a 2 s
  // show the wait shrinks to 2 s, which leaves 1 at 1.0 s.
  const std::vector<Case> cases{
      {false, 0.0, 5.0, true, 0, 0}, {true, 0.0, 5.0, false, 3, 5}, {true, 1.2, 5.0, false, 2, 4},
      {true, 3.0, 5.0, true, 0, 2},  {true, 4.5, 5.0, true, 0, 1},  {true, 6.0, 5.0, true, 0, 0},
      {true, 1.0, 2.0, false, 1, 1},  // a show shorter than the wait: the close comes with its end
  };
  for (const Case& c : cases) {
    const FullScreenAdTiming t = fullScreenAdTiming(c.rewarded, c.elapsed, c.showTime);
    EXPECT_EQ(t.closeShown, c.closeShown) << c.elapsed;
    EXPECT_EQ(t.secondsToClose, c.toClose) << c.elapsed;
    EXPECT_EQ(t.secondsToReward, c.toReward) << c.elapsed;
  }
}

// gtest builds a new fixture for each test, so every overlay starts with no ad and no running
// countdown, and a test may begin its clock at any value.
class AdOverlayTest : public ::testing::Test {
 protected:
  const Vec2 screen{1280, 720};
  const FullScreenAd rewarded{AdFormat::Rewarded, "sample/rewarded", true};
  const FullScreenAd interstitial{AdFormat::Interstitial, "sample/interstitial", false};
  AdOverlay overlay;
};

TEST_F(AdOverlayTest, AFullScreenAdCoversTheGameWithAMarkedTestAd) {
  overlay.update(interstitial, {}, 5.0, 100.0);
  ASSERT_TRUE(overlay.covering());
  const auto commands = overlay.commands(screen);
  // Must be fatal, because front() on an empty list is undefined.
  ASSERT_FALSE(commands.empty());
  // Drawn first among the ad's parts: an opaque cover over the whole window.
  const DrawCommand& cover = commands.front();
  EXPECT_EQ(cover.kind, DrawCommand::Kind::Quad);
  expectRect(cover.rect, {0, 0, 1280, 720}, "cover");
  EXPECT_FLOAT_EQ(cover.color.a, 1.0f);
  EXPECT_TRUE(saysText(commands, "Test advertisement"));
  EXPECT_TRUE(saysText(commands, "Interstitial"));
  EXPECT_TRUE(saysText(commands, "Close"));
  const ScreenRect close = closeButtonRect(screen);
  const Vec2 onClose{close.x + close.width / 2, close.y + close.height / 2};
  EXPECT_EQ(overlay.pointerDown(onClose, screen), AdOverlay::PointerResult::Close);
  // The window's centre is off the close button, yet the press is kept from the game under the ad.
  EXPECT_EQ(overlay.pointerDown({640, 360}, screen), AdOverlay::PointerResult::Taken);
}

TEST_F(AdOverlayTest, ARewardedAdsCloseButtonComesAfterItsCountdown) {
  const ScreenRect close = closeButtonRect(screen);
  const Vec2 onClose{close.x + 5, close.y + 5};
  overlay.update(rewarded, {}, 5.0, 100.0);
  EXPECT_TRUE(saysText(overlay.commands(screen), "Close in 3"));
  EXPECT_TRUE(saysText(overlay.commands(screen), "Reward in 5 s"));
  // Before the countdown ends, a press on the button's place is swallowed but closes nothing.
  EXPECT_EQ(overlay.pointerDown(onClose, screen), AdOverlay::PointerResult::Taken);
  overlay.update(rewarded, {}, 5.0, 103.5);  // the same show, 3.5 s in
  EXPECT_TRUE(saysText(overlay.commands(screen), "Close"));
  // At 3.5 s the 3 s wait for the button is over but the 5 s show is not, so closing is possible
  // and costs the reward.
  EXPECT_TRUE(saysText(overlay.commands(screen), "No reward if closed now"));
  EXPECT_EQ(overlay.pointerDown(onClose, screen), AdOverlay::PointerResult::Close);
  // Another ad starts its own countdown.
  overlay.update(std::nullopt, {}, 5.0, 104.0);
  EXPECT_FALSE(overlay.covering());
  // The same ad value comes back, so only the update without an ad tells the two shows apart. Had
  // the first countdown run on from 100.0, 10 s would have passed and the button would be showing.
  overlay.update(rewarded, {}, 5.0, 110.0);
  EXPECT_FALSE(overlay.timing().closeShown);
}

TEST_F(AdOverlayTest, BannersAreDrawnAtTheirPlacesAndCatchThePointer) {
  const std::vector<VisibleBanner> banners{
      {AdFormat::Banner, "sample/banner", AdSize::banner(), AdPosition::Bottom},
      {AdFormat::MediumRectangle, "sample/banner", AdSize::mediumRectangle(), AdPosition::Center}};
  overlay.update(std::nullopt, banners, 5.0, 1.0);
  EXPECT_FALSE(overlay.covering());
  const auto commands = overlay.commands(screen);
  ASSERT_GE(commands.size(), 2u);
  // Commands follow the order of the banner list, and a banner's box comes before its text, so the
  // first command is the bottom banner's box.
  expectRect(commands[0].rect, {320, 620, 640, 100}, "banner");
  EXPECT_TRUE(saysText(commands, "Test ad - Banner 320x50"));
  EXPECT_TRUE(saysText(commands, "Medium rectangle 300x250"));
  // The bottom banner covers x 320 to 960 and y 620 to 720, the centred one x 340 to 940 and y 110
  // to 610. The first two points fall inside one each; (100, 100) is outside both and goes on to
  // the game.
  EXPECT_EQ(overlay.pointerDown({640, 700}, screen), AdOverlay::PointerResult::Taken);
  EXPECT_EQ(overlay.pointerDown({640, 360}, screen), AdOverlay::PointerResult::Taken);
  EXPECT_EQ(overlay.pointerDown({100, 100}, screen), AdOverlay::PointerResult::Passed);
  // Each update replaces the banner list, so an empty one removes both the drawing and the hold on
  // the pointer.
  overlay.update(std::nullopt, {}, 5.0, 2.0);
  EXPECT_TRUE(overlay.commands(screen).empty());
  EXPECT_EQ(overlay.pointerDown({640, 700}, screen), AdOverlay::PointerResult::Passed);
}

}  // namespace
}  // namespace vondra::app

#endif
