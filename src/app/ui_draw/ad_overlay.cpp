/*
 * Lays out simulated ads and turns them into draw commands, and decides which presses they
 * intercept. `update` stores a snapshot with the current time; `timing`, `pointerDown` and
 * `commands` then only read that snapshot, so it has to be refreshed for the countdowns to
 * advance. Drawing and hit testing share `bannerRect` and `closeButtonRect`, which keeps the
 * pressable areas equal to the visible ones. Sizes follow from the screen size passed in on each
 * call, so nothing needs resetting when the window changes.
 */
#include "app/ui_draw/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/ui_rect.h"

namespace vondra::app {

using platform::AdFormat;
using platform::AdPosition;
using platform::AdSize;
using platform::Color;
using platform::Vec2;
using Alignment = platform::Text::Alignment;

namespace {
constexpr float kPixelsPerDpAtReference = 2.0f;  // 720 px reference height = 360 dp

const Color kCover{0.06f, 0.07f, 0.09f, 1.0f};
const Color kMarker{0.98f, 0.76f, 0.16f, 1.0f};
const Color kMarkerText{0.10f, 0.08f, 0.02f, 1.0f};
const Color kCard{0.17f, 0.19f, 0.25f, 1.0f};
const Color kCardText{0.95f, 0.95f, 0.97f, 1.0f};
const Color kDimText{0.70f, 0.72f, 0.78f, 1.0f};
const Color kCloseFill{0.92f, 0.92f, 0.94f, 1.0f};
const Color kCloseText{0.08f, 0.08f, 0.10f, 1.0f};
const Color kBannerFill{1.0f, 0.94f, 0.62f, 1.0f};
const Color kBannerEdge{0.72f, 0.50f, 0.05f, 1.0f};

int secondsLeft(double seconds) {
  // Rounding up keeps the countdown above 0 until the time is really over: 2.1 shows as 3, 0.2 as
  // 1.
  return seconds > 0.0 ? static_cast<int>(std::ceil(seconds)) : 0;
}

std::string formatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded video";
    case AdFormat::RewardedInterstitial:
      return "Rewarded interstitial";
    case AdFormat::MediumRectangle:
      return "Medium rectangle";
    case AdFormat::Banner:
      break;
  }
  return "Banner";
}

std::string bannerLabel(const platform::SimulatedAdsSdk::VisibleBanner& banner) {
  if (banner.format == AdFormat::MediumRectangle) return "Medium rectangle 300x250";
  if (banner.size.smart) return "Smart banner";
  if (banner.size.adaptive) return "Adaptive banner";
  return "Banner " + std::to_string(banner.size.width) + "x" + std::to_string(banner.size.height);
}

// A font size that keeps a line of `characters` inside `width` (a rough average glyph width).
float fitting(float wanted, float width, std::size_t characters) {
  // For 20 characters in 560 px the widest size is 560 / (0.56 * 20) = 50, so a wanted 60 shrinks
  // to 50 and a wanted 40 stays. Counting at least one character avoids dividing by zero for an
  // empty text.
  const float widest = width / (0.56f * static_cast<float>(std::max<std::size_t>(characters, 1)));
  return std::max(1.0f, std::min(wanted, widest));
}

// A full-width strip of `within`; `top` is measured from its upper edge, not from the screen's.
ScreenRect band(const ScreenRect& within, float top, float height) {
  return ScreenRect{within.x, within.y + top, within.width, height};
}
}  // namespace

float pixelsPerDp(Vec2 screenSize) {
  return kPixelsPerDpAtReference * platform::canvasScale(screenSize).factor;
}

Vec2 bannerPixels(const AdSize& size, Vec2 screenSize) {
  const float dp = pixelsPerDp(screenSize);
  // Written as a negation so that NaN is caught along with zero and negative scales before the
  // division.
  if (!(dp > 0.0f)) return Vec2{0.0f};
  const float screenHeightDp = screenSize.y / dp;
  Vec2 pixels{static_cast<float>(size.width) * dp, static_cast<float>(size.height) * dp};
  if (size.smart || size.width == AdSize::kFullWidth) pixels.x = screenSize.x;
  // Smart wins over adaptive when both are set. At 2 px per dp a 720 px high screen is 360 dp, so
  // a smart banner is 32 dp or 64 px high, and an adaptive one 15%, 54 dp or 108 px.
  if (size.smart)
    pixels.y = (screenHeightDp <= 400.0f ? 32.0f : screenHeightDp <= 720.0f ? 50.0f : 90.0f) * dp;
  else if (size.adaptive)
    pixels.y = std::clamp(screenHeightDp * 0.15f, 50.0f, 90.0f) * dp;
  return glm::clamp(pixels, Vec2{0.0f}, screenSize);
}

ScreenRect bannerRect(const AdSize& size, AdPosition position, Vec2 screenSize) {
  const Vec2 pixels = bannerPixels(size, screenSize);
  // The space left over, never negative because bannerPixels clamps to the screen. A 640 x 100
  // banner on 1280 x 720 leaves 640 x 620, so Bottom puts it at (320, 620).
  const Vec2 room = screenSize - pixels;
  Vec2 at{room.x * 0.5f, 0.0f};
  switch (position) {
    case AdPosition::Top:
      break;
    case AdPosition::Bottom:
      at = {room.x * 0.5f, room.y};
      break;
    case AdPosition::TopLeft:
      at = {0.0f, 0.0f};
      break;
    case AdPosition::TopRight:
      at = {room.x, 0.0f};
      break;
    case AdPosition::BottomLeft:
      at = {0.0f, room.y};
      break;
    case AdPosition::BottomRight:
      at = room;
      break;
    case AdPosition::Center:
      at = room * 0.5f;
      break;
  }
  return ScreenRect{at.x, at.y, pixels.x, pixels.y};
}

FullScreenAdTiming fullScreenAdTiming(bool rewarded, double elapsed, double showTime) {
  FullScreenAdTiming timing;
  // The defaults already describe an ad that can be closed at once and earns nothing.
  if (!rewarded) return timing;
  // A show shorter than the delay becomes closable when it ends. With a 10 s show at 1.5 s, the
  // close button is still hidden, with 2 s to go, and the reward is 9 s away.
  const double closeAt = std::min(kRewardedCloseDelaySeconds, showTime);
  timing.closeShown = elapsed >= closeAt;
  timing.secondsToClose = secondsLeft(closeAt - elapsed);
  timing.secondsToReward = secondsLeft(showTime - elapsed);
  return timing;
}

ScreenRect closeButtonRect(Vec2 screenSize) {
  // On 1280 x 720 the button is 57.6 high and 149.76 wide, 21.6 from the top and right edges. The
  // minimum of 28 px keeps it usable in small windows.
  const float height = std::max(28.0f, screenSize.y * 0.08f);
  const float width = height * 2.6f;
  const float margin = screenSize.y * 0.03f;
  return ScreenRect{screenSize.x - width - margin, margin, width, height};
}

bool AdOverlay::sameShow(const platform::SimulatedAdsSdk::FullScreenAd& a,
                         const platform::SimulatedAdsSdk::FullScreenAd& b) {
  // The snapshot is compared by these two fields to tell a continuing show from a new one.
  return a.format == b.format && a.adUnit == b.adUnit;
}

void AdOverlay::update(std::optional<platform::SimulatedAdsSdk::FullScreenAd> shown,
                       std::vector<platform::SimulatedAdsSdk::VisibleBanner> banners,
                       double showTime, double nowSeconds) {
  // Has to run before shown_ is overwritten. A continuing show keeps its start time, so the
  // elapsed time grows from call to call; after an update without an ad, the next one starts from
  // zero.
  if (shown && (!shown_ || !sameShow(*shown_, *shown))) shownSince_ = nowSeconds;
  shown_ = std::move(shown);
  banners_ = std::move(banners);
  showTime_ = showTime;
  now_ = nowSeconds;
}

FullScreenAdTiming AdOverlay::timing() const {
  if (!shown_) return FullScreenAdTiming{};
  return fullScreenAdTiming(shown_->rewarded, now_ - shownSince_, showTime_);
}

AdOverlay::PointerResult AdOverlay::pointerDown(Vec2 point, Vec2 screenSize) const {
  if (shown_) {
    // Until the delay has passed, a press on the button's place is swallowed like any other on the
    // ad.
    if (timing().closeShown && closeButtonRect(screenSize).contains(point))
      return PointerResult::Close;
    return PointerResult::Taken;
  }
  for (const auto& banner : banners_)
    if (bannerRect(banner.size, banner.position, screenSize).contains(point))
      return PointerResult::Taken;
  return PointerResult::Passed;
}

std::vector<DrawCommand> AdOverlay::commands(Vec2 screenSize) const {
  std::vector<DrawCommand> out;
  // One dp thick, but at least a pixel so that outlines do not vanish in a small window.
  const float edge = std::max(1.0f, pixelsPerDp(screenSize));
  for (const auto& banner : banners_) {
    const ScreenRect rect = bannerRect(banner.size, banner.position, screenSize);
    // bannerPixels returns a zero size when the screen has no usable scale.
    if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
    out.push_back(quadCommand(rect, kBannerFill));
    out.push_back(outlineCommand(rect, kBannerEdge, edge));
    // This format is tall enough for three lines, placed by fractions of its height: at 500 px the
    // title's band runs from 125 to 225. Other banners get a single line.
    if (banner.format == AdFormat::MediumRectangle) {
      const std::string label = bannerLabel(banner);
      out.push_back(textCommand(band(rect, rect.height * 0.25f, rect.height * 0.2f), "Test ad",
                                rect.height * 0.14f, kMarkerText));
      out.push_back(textCommand(band(rect, rect.height * 0.5f, rect.height * 0.12f), label,
                                fitting(rect.height * 0.08f, rect.width * 0.9f, label.size()),
                                kMarkerText));
      out.push_back(textCommand(
          band(rect, rect.height * 0.65f, rect.height * 0.1f), banner.adUnit,
          fitting(rect.height * 0.06f, rect.width * 0.9f, banner.adUnit.size()), kMarkerText));
    } else {
      const std::string line = "Test ad - " + bannerLabel(banner);
      out.push_back(textCommand(
          rect, line, fitting(rect.height * 0.42f, rect.width * 0.92f, line.size()), kMarkerText));
    }
  }
  // The list runs from back to front, so banners are queued first and end up under the opaque
  // cover that follows.
  if (!shown_) return out;

  const Vec2 s = screenSize;
  const ScreenRect screen{0.0f, 0.0f, s.x, s.y};
  out.push_back(quadCommand(screen, kCover));
  const ScreenRect marker = band(screen, 0.0f, s.y * 0.1f);
  out.push_back(quadCommand(marker, kMarker));
  const std::string title = "Test advertisement";
  out.push_back(
      textCommand(ScreenRect{marker.x + s.y * 0.04f, marker.y, marker.width, marker.height}, title,
                  fitting(s.y * 0.055f, s.x * 0.5f, title.size()), kMarkerText, Alignment::Left));

  // Centred, with 20% free at the sides and 25% above and below: 768 x 360 at (256, 180) on 1280 x
  // 720.
  const ScreenRect card{s.x * 0.2f, s.y * 0.25f, s.x * 0.6f, s.y * 0.5f};
  out.push_back(quadCommand(card, kCard));
  out.push_back(outlineCommand(card, kMarker, std::max(2.0f, edge * 1.5f)));
  const std::string name = formatName(shown_->format);
  out.push_back(textCommand(band(card, card.height * 0.12f, card.height * 0.2f), name,
                            fitting(s.y * 0.07f, card.width * 0.9f, name.size()), kCardText));
  out.push_back(textCommand(band(card, card.height * 0.36f, card.height * 0.12f), shown_->adUnit,
                            fitting(s.y * 0.035f, card.width * 0.9f, shown_->adUnit.size()),
                            kDimText));
  // The same calculation that pointerDown uses, so for one snapshot the button looks pressable
  // exactly when a press returns Close.
  const FullScreenAdTiming t = timing();
  const std::string note =
      shown_->rewarded
          ? (t.secondsToReward > 0 ? "Reward in " + std::to_string(t.secondsToReward) + " s"
                                   : "Reward earned")
          : "A simulated ad: no ad network, nothing paid";
  out.push_back(textCommand(band(card, card.height * 0.6f, card.height * 0.16f), note,
                            fitting(s.y * 0.05f, card.width * 0.9f, note.size()), kCardText));

  const ScreenRect close = closeButtonRect(s);
  if (t.closeShown) {
    out.push_back(quadCommand(close, kCloseFill));
    out.push_back(outlineCommand(close, kMarker, std::max(1.0f, edge)));
    out.push_back(textCommand(close, "Close", close.height * 0.5f, kCloseText));
    // Covers the stretch in which closing is possible but costs the reward: from 3 to 10 seconds
    // in a 10 s show.
    if (shown_->rewarded && t.secondsToReward > 0) {
      // Twice as wide as the button and starting one width to its left, so both share a right edge
      // and the right-aligned text lines up.
      const ScreenRect below{close.x - close.width, close.y + close.height * 1.1f,
                             close.width * 2.0f, close.height * 0.6f};
      out.push_back(textCommand(below, "No reward if closed now", close.height * 0.3f, kDimText,
                                Alignment::Right));
    }
  } else {
    // Only rewarded ads get here, since the others are closable from the start.
    out.push_back(quadCommand(close, kCard));
    out.push_back(textCommand(close, "Close in " + std::to_string(t.secondsToClose),
                              close.height * 0.4f, kDimText));
  }
  return out;
}

}  // namespace vondra::app
