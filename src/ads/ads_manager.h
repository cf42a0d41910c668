#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_unit_ids.h"
#include "ads/ads_ecpm.h"
#include "platform/ads/ads_sdk.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/step_log.h"

namespace vondra {

namespace platform {
class DebugLog;
}

// The game's only advertising component, and the only object that lives across scene loads.
// It initializes the ads SDK, preloads the full-screen ads, the medium rectangle and the start-up
// banner, and shows them when the game asks. Every format has three price tiers (high, medium,
// normal): a load starts at the highest tier in use and falls back tier by tier; a show takes the
// highest tier whose ad is loaded. It also keeps the screen awake and quits on the back key.
//
// Threads: the SDK raises ad events on its own thread. The handlers below (static, so they never
// reach a manager that may be gone) only write their log line there; everything else is queued
// with AdsEventExecutor::ExecuteInUpdate and runs on the main loop next frame, through a handle
// that reads as null once the manager is destroyed.
class AdsManager : public platform::Component {
  VONDRA_COMPONENT(AdsManager)
 public:
  using BannerPosition = ::vondra::BannerPosition;
  using MediumAdsPosition = ::vondra::MediumAdsPosition;
  using Format = platform::AdFormat;
  enum Tier { High = 0, Medium = 1, Normal = 2 };

  // What an ad event hands its handler: where to log, and the manager to reach on the main loop.
  struct AdEventSender {
    platform::DebugLog* log = nullptr;
    platform::Handle<platform::Component> manager;
  };
  struct AdEventArgs {
    std::string message;  // a failure's text form; empty for other events
  };

  AdsManager() = default;
  // A copy takes the scene settings only; the ads belong to the original.
  AdsManager(const AdsManager& other);

  bool isTestAds = false;
  AdsEcpm Ecpm;
  AdUnitIds adUnits;
  const std::string TestBannerID{platform::AdsSdk::kSampleBannerUnit};
  const std::string TestMediumRectangleID{platform::AdsSdk::kSampleMediumRectangleUnit};
  const std::string TestInterstitalID{platform::AdsSdk::kSampleInterstitialUnit};
  const std::string TestRewardedInterstitialID{platform::AdsSdk::kSampleRewardedInterstitialUnit};
  const std::string TestRewardedID{platform::AdsSdk::kSampleRewardedUnit};
  bool IsDisPlayMediumRectangle = false;
  bool IsLoadHighMediumRectangle = false;
  bool IsLoadMediumMediumRectangle = false;
  bool IsLoadNormalMediumRectangle = false;
  std::shared_ptr<platform::BannerView> NormalPricesBanner;
  std::shared_ptr<platform::BannerView> MediumPricesBanner;
  std::shared_ptr<platform::BannerView> HighPricesBanner;
  std::shared_ptr<platform::BannerView> NormalPricesMediumRectangle;
  std::shared_ptr<platform::BannerView> MediumPricesMediumRectangle;
  std::shared_ptr<platform::BannerView> HighPricesMediumRectangle;
  std::shared_ptr<platform::InterstitialAd> NormalPricesinterstitialAd;
  std::shared_ptr<platform::InterstitialAd> MediumPricesinterstitialAd;
  std::shared_ptr<platform::InterstitialAd> HighPricesinterstitialAd;
  std::shared_ptr<platform::RewardedAd> NormalPricesRewardedAd;
  std::shared_ptr<platform::RewardedAd> MediumPricesRewardedAd;
  std::shared_ptr<platform::RewardedAd> HighPricesRewardedAd;
  std::shared_ptr<platform::RewardedInterstitialAd> rewardedInterstitialAd;
  platform::AdSize BannerTempSize;
  platform::AdSize MediumRectangleTempSize;
  platform::AdPosition BannerTemppos = platform::AdPosition::Top;
  platform::AdPosition MediumRectangleTemppos = platform::AdPosition::Center;
  static inline AdsManager* Instance = nullptr;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override;
  void onDestroy() override;

  // The ad unit a tier of a format requests (the SDK's sample unit while testing); empty for a
  // tier the format does not have.
  std::string unitFor(Format format, int tier) const;
  // The name of a BannerPosition value ("TopSmartBanner" ...); empty for a value outside it.
  static std::string_view bannerPositionName(BannerPosition position);

  // Set-up and the gate.
  bool InternetStatus();
  void Initializing();

  // The player's consent. While the start-up screen waits for a first answer nothing reaches the
  // ads SDK: it is not initialized and nothing is requested, so no ad can show over the consent
  // page. The screen holds the manager before the scene starts and lets it go with the answer;
  // the set-up the start would have made is made then.
  void waitForConsent();
  void consentAnswered();
  bool waitingForConsent() const { return waitingForConsent_; }

  // Interstitials.
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void LoadInterstitialAds();
  void LoadInterstitialAdsHighPrices();
  void LoadInterstitialAdsMediumPrices();
  void LoadInterstitialAdsNormalPrices();
  static void HandleOnAdLoadedHighPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void HandleOnFailedLoadHighPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void HandleOnAdLoadedMediumPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void HandleOnFailedLoadMediumPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void HandleOnAdLoadedNormalPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void HandleOnAdClosed(const AdEventSender& sender, const AdEventArgs& args);

  // Banners.
  void ShowBannerads(std::string name);
  void HideBannerAd();
  void DestroyBannerAd();
  void LoadBanner(platform::AdSize size, platform::AdPosition position);
  void RequestBannerHighPrice(platform::AdSize size, platform::AdPosition position);
  void RequestBannerMediumPrices(platform::AdSize size, platform::AdPosition position);
  void RequestBannerNormalPrices(platform::AdSize size, platform::AdPosition position);
  static void HandleBannerOnAdLoadedHighPrices(const AdEventSender& sender,
                                               const AdEventArgs& args);
  static void HandleBannerOnAdFailedHighPrices(const AdEventSender& sender,
                                               const AdEventArgs& args);
  static void HandleBannerOnAdLoadedMediumPrices(const AdEventSender& sender,
                                                 const AdEventArgs& args);
  static void HandleBannerOnAdFailedMediumPrices(const AdEventSender& sender,
                                                 const AdEventArgs& args);
  static void HandleBannerOnAdLoadedNormalPrices(const AdEventSender& sender,
                                                 const AdEventArgs& args);
  static void HandleBannerOnAdFailedNormalPrices(const AdEventSender& sender,
                                                 const AdEventArgs& args);

  // Medium rectangles.
  // Where the medium rectangle goes on the screen: the corner MediumRectanglePosition names, or
  // the middle for any other value.
  platform::AdPosition mediumRectanglePlace() const;
  void ShowMediumRectangleads();
  void HideMediumRectangleAd();
  void DestroyMediumRectangleAd();
  void LoadMediumRectangle();
  void LoadMediumRectangle(platform::AdSize size, platform::AdPosition position);
  void RequestMediumRectangleHighPrices(platform::AdSize size, platform::AdPosition position);
  void RequestMediumRectangleMediumPrices(platform::AdSize size, platform::AdPosition position);
  void RequestMediumRectangleNormalPrices(platform::AdSize size, platform::AdPosition position);
  static void HandleOnMediumBannerAdLoadedHighPrices(const AdEventSender& sender,
                                                     const AdEventArgs& args);
  static void HandleOnMediumBannerAdFailedToLoadHighPrices(const AdEventSender& sender,
                                                           const AdEventArgs& args);
  static void HandleOnMediumBannerAdLoadedMediumPrices(const AdEventSender& sender,
                                                       const AdEventArgs& args);
  static void HandleOnMediumBannerAdFailedToLoadMediumPrices(const AdEventSender& sender,
                                                             const AdEventArgs& args);
  static void HandleOnMediumBannerAdLoadedNormalPrices(const AdEventSender& sender,
                                                       const AdEventArgs& args);

  // Rewarded ads and the rewarded interstitial.
  void ShowAllRewardedAd();
  void GiveRewardedNoCallBack();
  void LoadRewardedAd();
  void LoadRewardedAdHighPrices();
  void LoadRewardedAdMediumPrice();
  void LoadRewardedAdNormalPrices();
  void RequestAndLoadRewardedInterstitialAd();
  void ShowLoadedRewardedAd();
  void ShowRewardedInterstitialAd();
  static void UserRewardCallBack(const AdEventSender& sender, const AdEventArgs& args);
  static void OnAdLoadedEventHighPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void OnAdFailedToLoadEventHighPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void OnAdClosedHighPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void OnAdLoadedEventMediumPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void OnAdFailedToLoadEventMediumPrices(const AdEventSender& sender,
                                                const AdEventArgs& args);
  static void OnAdClosedMediumPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void OnAdLoadedEventNormalPrices(const AdEventSender& sender, const AdEventArgs& args);
  static void OnAdFailedToLoadEventNormalPrices(const AdEventSender& sender,
                                                const AdEventArgs& args);
  static void OnAdClosedNormalPrices(const AdEventSender& sender, const AdEventArgs& args);

 private:
  using Handler = void (*)(const AdEventSender&, const AdEventArgs&);

  // Built on the main loop; the copy a handler gets is all it may use off it.
  AdEventSender eventSender() const;
  // Runs `work` on the main loop next frame with the manager, unless it has gone by then.
  static void onMainLoop(const AdEventSender& sender, std::function<void(AdsManager&)> work);
  // SDK callbacks that call `handler` with this manager's sender.
  std::function<void()> eventFor(Handler handler) const;
  std::function<void(const platform::AdError&)> failureFor(Handler handler) const;
  // The SDK, or null (logged once) when the game runs without one; null, quietly, while the
  // consent is awaited.
  platform::AdsSdk* sdk();
  // Initializes the SDK and makes the start-up loads, once a run.
  void startAds();
  // A tier load: past the gate, destroys what `slot` holds, puts a new ad for the tier's unit
  // there with these handlers (a null `failed` leaves failures unheard) and loads it.
  void loadInterstitialTier(std::shared_ptr<platform::InterstitialAd>& slot, Tier tier,
                            Handler loaded, Handler failed);
  void loadRewardedTier(std::shared_ptr<platform::RewardedAd>& slot, Tier tier, Handler loaded,
                        Handler failed, Handler closed);
  // An ad's show is over (closed, dismissed or failed): it is no longer held as on show.
  void endRewardedShow(const std::weak_ptr<platform::RewardedAd>& ad);
  void endRewardedInterstitialShow(const std::weak_ptr<platform::RewardedInterstitialAd>& ad);
  // The same for a banner view of `format` (a banner or a medium rectangle); the new view, or
  // null without an SDK.
  platform::BannerView* loadBannerTier(std::shared_ptr<platform::BannerView>& slot, Format format,
                                       Tier tier, platform::AdSize size,
                                       platform::AdPosition position, Handler loaded,
                                       Handler failed);

  // The full-screen rewarded ad on show, from its show until it closes or fails to show: a
  // reload leaves it alone, so the reward it is about to pay is not lost.
  std::weak_ptr<platform::RewardedAd> rewardedAdOnShow_;
  // The rewarded interstitial on show, held until it is dismissed or fails to present. The SDK
  // keeps only a weak reference, and a newer one may take its slot meanwhile.
  std::shared_ptr<platform::RewardedInterstitialAd> rewardedInterstitialOnShow_;

  bool isDuplicate_ = false;
  bool started_ = false;     // the start has run
  bool adsStarted_ = false;  // the SDK has been initialized (or the gate refused it)
  bool waitingForConsent_ = false;
  platform::OneTimeLog faults_;
};

}  // namespace vondra
