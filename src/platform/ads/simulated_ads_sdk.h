#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads_sdk.h"

namespace vondra::platform {

// The game's own ads SDK: an ad network that lives on a worker thread of its own. Loads answer
// after a latency and fill at a set rate (the sample units always fill); a shown full-screen ad
// stays up for a few seconds (of wall time, or of game time), or until the player closes it;
// banners keep the visible state the renderer draws. No network, and it pays nothing.
class SimulatedAdsSdk : public AdsSdk {
 public:
  struct Options {
    double fillRate = 0.9;                     // 0..1: the share of loads that fill
    std::chrono::milliseconds latency{800};    // how long a load or the initialization takes
    std::uint32_t seed = 1;                    // which loads fill, for a given rate
    std::chrono::milliseconds showTime{5000};  // how long a full-screen ad stays up by itself
    // Latencies and show times pass in game time, moved on by advance(), instead of wall time:
    // runs of fixed frames see each ad event on the same frame on any machine.
    bool gameTime = false;
  };

  // A banner or medium rectangle on screen.
  struct VisibleBanner {
    AdFormat format = AdFormat::Banner;
    std::string adUnit;
    AdSize size;
    AdPosition position = AdPosition::Top;
  };

  // The full-screen ad on show.
  struct FullScreenAd {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnit;
    bool rewarded = false;  // watching it to the end pays a reward
  };

  SimulatedAdsSdk();
  explicit SimulatedAdsSdk(Options options);
  // Stops the thread; pending events are dropped.
  ~SimulatedAdsSdk() override;

  // AdsSdk.
  void initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnit) override;
  std::shared_ptr<BannerView> createBanner(const std::string& adUnit, AdSize size,
                                           AdPosition position) override;
  std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnit) override;
  void loadRewardedInterstitial(
      const std::string& adUnit, const AdRequest& request,
      std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)> completion)
      override;

  // For the windowed runtime, from the main loop.
  bool fullScreenAdShowing() const;
  std::optional<FullScreenAd> fullScreenAd() const;
  // The player closes the ad on show. A rewarded ad closed before its end pays nothing.
  void closeFullScreenAd();
  std::vector<VisibleBanner> visibleBanners() const;

  const Options& options() const;
  // Game time only: the game's clock moved on by `by`; returns once every ad event due by then
  // has happened.
  void advance(std::chrono::steady_clock::duration by);
  // Ends the SDK's thread; pending events are dropped. The destructor does it too.
  void shutdown();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vondra::platform
