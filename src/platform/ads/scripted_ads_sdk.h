#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ads_sdk.h"

namespace vondra::platform {

// An ads SDK whose every outcome the test decides. Loads stay pending until fill() settles them.
// Outcomes are delivered on the SDK's own thread, and each call returns only once that thread's
// handler has run, so tests stay deterministic. Counts requests, shows and visibility per format
// and ad unit.
class ScriptedAdsSdk : public AdsSdk {
 public:
  using Format = AdFormat;

  ScriptedAdsSdk();
  ~ScriptedAdsSdk() override;

  // AdsSdk. A banner request counts as Format::Banner unless its size is the medium rectangle's.
  void initialize(std::function<void(const std::vector<AdapterStatus>&)> onComplete) override;
  std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnit) override;
  std::shared_ptr<BannerView> createBanner(const std::string& adUnit, AdSize size,
                                           AdPosition position) override;
  std::shared_ptr<RewardedAd> createRewarded(const std::string& adUnit) override;
  void loadRewardedInterstitial(
      const std::string& adUnit, const AdRequest& request,
      std::function<void(std::shared_ptr<RewardedInterstitialAd>, const AdError*)> completion)
      override;

  // Test steering, from the main thread.
  // Reports initialization done with these adapters (initialize() itself reports nothing).
  void completeInitialization(const std::vector<AdapterStatus>& adapters);
  // Settles the oldest pending load of `format` for `adUnit`; false when none is pending (or the
  // SDK has been shut down).
  bool fill(Format format, const std::string& adUnit, bool ok,
            const std::string& error = "No fill");
  std::size_t pendingLoads(Format format, const std::string& adUnit) const;
  // The full-screen ad on show (interstitial, rewarded, rewarded interstitial): the player
  // closes it / earns its reward (once a show; never for an interstitial). False when no such
  // ad is up.
  bool closeShown();
  bool rewardShown();
  // The next show() of a rewarded interstitial fails to present instead.
  void failNextPresentation();

  int requests(Format format, const std::string& adUnit) const;  // load() calls
  // Successful show() calls; a banner view's show() always succeeds (it shows once loaded).
  int shows(Format format, const std::string& adUnit) const;
  // A banner or rectangle of that unit is up: loaded, not hidden since its last show(), not
  // destroyed. A view hidden before its ad arrives stays hidden when the ad arrives.
  bool visible(Format format, const std::string& adUnit) const;
  int totalRequests(Format format) const;
  int totalShows(Format format) const;
  bool fullScreenAdShowing() const;

  // Ends the SDK's thread; pending events are dropped. The destructor does it too.
  void shutdown();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace vondra::platform
