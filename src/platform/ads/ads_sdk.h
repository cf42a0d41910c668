#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vondra::platform {

// The advertising SDK the game's ad manager talks to. Two implementations: a simulated one with
// a worker thread (the game's default) and a scripted one for tests.
//
// Threads: every event handler and callback below is called on the SDK's own thread, never on
// the main loop. Handlers are set on the main loop before load() and not changed afterwards.
// Once destroy() has returned, no handler of that ad object runs again.

struct AdRequest {};  // a plain request: no keywords, no extras

struct AdError {
  std::string message;
  const std::string& toString() const { return message; }
};

struct AdReward {
  std::string type;
  double amount = 0.0;
};

struct AdSize {
  static constexpr int kFullWidth = -1;
  int width = 320;
  int height = 50;
  bool adaptive = false;  // the SDK chooses the height
  bool smart = false;     // full-width banner, height by screen
  bool operator==(const AdSize&) const = default;
  static AdSize banner() { return {320, 50, false, false}; }
  static AdSize smartBanner() { return {kFullWidth, 50, false, true}; }
  static AdSize mediumRectangle() { return {300, 250, false, false}; }
  static AdSize landscapeAnchoredAdaptive(int width) { return {width, 0, true, false}; }
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// The kinds of ad. A banner view of the medium rectangle's size is a MediumRectangle.
enum class AdFormat { Interstitial, Banner, MediumRectangle, Rewarded, RewardedInterstitial };
inline AdFormat bannerFormatFor(const AdSize& size) {
  return size == AdSize::mediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner;
}

struct AdapterStatus {
  std::string name;
  bool ready = false;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  std::function<void()> onAdLoaded;
  std::function<void(const AdError&)> onAdFailedToLoad;
  std::function<void()> onAdOpening;  // presented
  std::function<void()> onAdClosed;
  std::function<void(const AdError&)> onAdFailedToShow;
  virtual const std::string& adUnit() const = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class BannerView {
 public:
  virtual ~BannerView() = default;
  std::function<void()> onAdLoaded;
  std::function<void(const AdError&)> onAdFailedToLoad;
  virtual const std::string& adUnit() const = 0;
  virtual AdSize size() const = 0;
  virtual AdPosition position() const = 0;
  // A banner becomes visible by itself when its ad loads.
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool isVisible() const = 0;
  virtual void destroy() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  std::function<void()> onAdLoaded;
  std::function<void(const AdError&)> onAdFailedToLoad;
  std::function<void()> onAdOpening;
  std::function<void()> onAdClosed;
  std::function<void(const AdError&)> onAdFailedToShow;
  std::function<void(const AdReward&)> onUserEarnedReward;
  virtual const std::string& adUnit() const = 0;
  virtual void load(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
};

class RewardedInterstitialAd {
 public:
  virtual ~RewardedInterstitialAd() = default;
  std::function<void()> onAdDidPresent;
  std::function<void()> onAdDidDismiss;
  std::function<void(const AdError&)> onAdFailedToPresent;
  virtual const std::string& adUnit() const = 0;
  // `onReward` runs (on the SDK thread) when the player has earned the reward.
  virtual void show(std::function<void(const AdReward&)> onReward) = 0;
  virtual void destroy() = 0;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  // The SDK's published sample ad units: always filled, never paid.
  static constexpr std::string_view kSampleBannerUnit = "sample/banner";
  static constexpr std::string_view kSampleMediumRectangleUnit = kSampleBannerUnit;
  static constexpr std::string_view kSampleInterstitialUnit = "sample/interstitial";
  static constexpr std::string_view kSampleRewardedUnit = "sample/rewarded";
  static constexpr std::string_view kSampleRewardedInterstitialUnit =
      "sample/rewarded-interstitial";
  static bool isSampleUnit(std::string_view unit) {
    return unit == kSampleBannerUnit || unit == kSampleInterstitialUnit ||
           unit == kSampleRewardedUnit || unit == kSampleRewardedInterstitialUnit;
  }

  // `onComplete` receives each mediation adapter's state.
  virtual void initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) = 0;
  virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnit) = 0;
  virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnit, AdSize size,
                                                   AdPosition position) = 0;
  virtual std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnit) = 0;
  // Completion gets the loaded ad, or null and the error.
  virtual void loadRewardedInterstitial(
      const std::string& adUnit, const AdRequest& request,
      std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)> completion) = 0;
};

}  // namespace vondra::platform
