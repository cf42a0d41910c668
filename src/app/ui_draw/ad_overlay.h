#pragma once

#include <optional>
#include <vector>

#include "app/ui_draw/draw_command.h"
#include "platform/ads/ads_sdk.h"
#include "platform/ads/simulated_ads_sdk.h"
#include "platform/core/math.h"

namespace vondra::app {

// Ad sizes are in density-independent pixels. The window is taken as a phone held sideways
// whose 720 px reference height is 360 dp, scaled with the window like the interface.
float pixelsPerDp(platform::Vec2 screenSize);
// A banner's size on the screen: full-width and smart banners span the window, smart and
// adaptive banners take the height such a phone gives them; never larger than the window.
platform::Vec2 bannerPixels(const platform::AdSize& size, platform::Vec2 screenSize);
// Where a banner of that size sits for its position (Top: centred on the top edge, ...).
ScreenRect bannerRect(const platform::AdSize& size, platform::AdPosition position,
                      platform::Vec2 screenSize);

// How long the player waits before a rewarded ad can be closed; an interstitial can be
// closed at once. Closing a rewarded ad before its end gives no reward.
inline constexpr double kRewardedCloseDelaySeconds = 3.0;

// What the countdowns of a full-screen ad say `elapsed` seconds into a show that lasts
// `showTime` seconds by itself.
struct FullScreenAdTiming {
  bool closeShown = true;
  int secondsToClose = 0;   // whole seconds, rounded up
  int secondsToReward = 0;  // rewarded ads: whole seconds until it is earned, rounded up
};
FullScreenAdTiming fullScreenAdTiming(bool rewarded, double elapsed, double showTime);

// The close button of the full-screen ad, in the top-right corner.
ScreenRect closeButtonRect(platform::Vec2 screenSize);

// The simulated SDK's ads over the game: the full-screen ad on show covers everything with a
// clearly marked test advertisement and its close button; visible banners and medium
// rectangles sit at their places. Fed a snapshot of the SDK once a frame, with the time.
class AdOverlay {
 public:
  void update(std::optional<platform::SimulatedAdsSdk::FullScreenAd> shown,
              std::vector<platform::SimulatedAdsSdk::VisibleBanner> banners, double showTime,
              double nowSeconds);

  bool covering() const { return shown_.has_value(); }
  FullScreenAdTiming timing() const;

  enum class PointerResult { Passed, Taken, Close };
  // A pointer coming down: Close on the shown close button, Taken anywhere else over a
  // full-screen ad or on a banner (the game under them does not get it), else Passed.
  PointerResult pointerDown(platform::Vec2 point, platform::Vec2 screenSize) const;

  std::vector<DrawCommand> commands(platform::Vec2 screenSize) const;

 private:
  static bool sameShow(const platform::SimulatedAdsSdk::FullScreenAd& a,
                       const platform::SimulatedAdsSdk::FullScreenAd& b);

  std::optional<platform::SimulatedAdsSdk::FullScreenAd> shown_;
  std::vector<platform::SimulatedAdsSdk::VisibleBanner> banners_;
  double shownSince_ = 0.0;
  double showTime_ = 0.0;
  double now_ = 0.0;
};

}  // namespace vondra::app
