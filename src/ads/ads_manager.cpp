/*
 * Keeps one ads manager alive across scenes, decides when the ads SDK may be reached, and carries
 * SDK events back to the main loop. onCreate claims Instance or marks the object a duplicate;
 * onStart, or consentAnswered when the answer comes later, then leads to startAds, which passes
 * the gate, initializes the SDK and makes the first loads. Callbacks made by eventFor and
 * failureFor hold a copied sender instead of the manager, and onMainLoop turns that sender back
 * into a manager through the AdsEventExecutor queue. The ad slots are shared by the loads and
 * shows, and onDestroy destroys whatever they still hold.
 */
#include "ads/ads_manager.h"

#include <utility>

#include "ads/ads_event_executor.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/device/device.h"

namespace vondra {

using platform::AdapterStatus;
using platform::AdError;

namespace {
// Compared with system and graphics memory separately, and an equal value passes: 1024 and 1024 is
// enough, 4096 and 1023 is not.
constexpr int kMinimumMemoryMB = 1024;
}  // namespace

// The table is built on the first call and shared by every later one. LoadMediumRectangle needs
// the cast because it is overloaded, and only the form without arguments can be called by name.
const platform::TypeInfo& AdsManager::staticType() {
  using C = AdsManager;
  static const platform::TypeInfo type = [] {
    // Kept as a local copy, not returned straight from build(), because the handlers are appended
    // below: they are static functions taking a sender and arguments, unlike the member functions
    // given to op.
    platform::TypeInfo info =
        platform::TypeBuilder<C>("AdsManager")
            .op("Initializing", &C::Initializing)
            .op("ShowInterstitialAd", &C::ShowInterstitialAd)
            .op("DestroyInterstitialAd", &C::DestroyInterstitialAd)
            .op("LoadInterstitialAds", &C::LoadInterstitialAds)
            .op("LoadInterstitialAdsHighPrices", &C::LoadInterstitialAdsHighPrices)
            .op("LoadInterstitialAdsMediumPrices", &C::LoadInterstitialAdsMediumPrices)
            .op("LoadInterstitialAdsNormalPrices", &C::LoadInterstitialAdsNormalPrices)
            .op("ShowBannerads", &C::ShowBannerads)
            .op("HideBannerAd", &C::HideBannerAd)
            .op("DestroyBannerAd", &C::DestroyBannerAd)
            .op("ShowMediumRectangleads", &C::ShowMediumRectangleads)
            .op("HideMediumRectangleAd", &C::HideMediumRectangleAd)
            .op("DestroyMediumRectangleAd", &C::DestroyMediumRectangleAd)
            .op("LoadMediumRectangle", static_cast<void (C::*)()>(&C::LoadMediumRectangle))
            .op("ShowAllRewardedAd", &C::ShowAllRewardedAd)
            .op("GiveRewardedNoCallBack", &C::GiveRewardedNoCallBack)
            .op("LoadRewardedAd", &C::LoadRewardedAd)
            .op("LoadRewardedAdHighPrices", &C::LoadRewardedAdHighPrices)
            .op("LoadRewardedAdMediumPrice", &C::LoadRewardedAdMediumPrice)
            .op("LoadRewardedAdNormalPrices", &C::LoadRewardedAdNormalPrices)
            .op("RequestAndLoadRewardedInterstitialAd", &C::RequestAndLoadRewardedInterstitialAd)
            .op("ShowLoadedRewardedAd", &C::ShowLoadedRewardedAd)
            .op("ShowRewardedInterstitialAd", &C::ShowRewardedInterstitialAd)
            .build();
    // The event handlers, reachable by name as the SDK's events would reach them.
    const std::pair<const char*, Handler> handlers[] = {
        {"HandleOnAdLoadedHighPrices", &C::HandleOnAdLoadedHighPrices},
        {"HandleOnFailedLoadHighPrices", &C::HandleOnFailedLoadHighPrices},
        {"HandleOnAdLoadedMediumPrices", &C::HandleOnAdLoadedMediumPrices},
        {"HandleOnFailedLoadMediumPrices", &C::HandleOnFailedLoadMediumPrices},
        {"HandleOnAdLoadedNormalPrices", &C::HandleOnAdLoadedNormalPrices},
        {"HandleOnAdClosed", &C::HandleOnAdClosed},
        {"HandleBannerOnAdLoadedHighPrices", &C::HandleBannerOnAdLoadedHighPrices},
        {"HandleBannerOnAdFailedHighPrices", &C::HandleBannerOnAdFailedHighPrices},
        {"HandleBannerOnAdLoadedMediumPrices", &C::HandleBannerOnAdLoadedMediumPrices},
        {"HandleBannerOnAdFailedMediumPrices", &C::HandleBannerOnAdFailedMediumPrices},
        {"HandleBannerOnAdLoadedNormalPrices", &C::HandleBannerOnAdLoadedNormalPrices},
        {"HandleBannerOnAdFailedNormalPrices", &C::HandleBannerOnAdFailedNormalPrices},
        {"HandleOnMediumBannerAdLoadedHighPrices", &C::HandleOnMediumBannerAdLoadedHighPrices},
        {"HandleOnMediumBannerAdFailedToLoadHighPrices",
         &C::HandleOnMediumBannerAdFailedToLoadHighPrices},
        {"HandleOnMediumBannerAdLoadedMediumPrices", &C::HandleOnMediumBannerAdLoadedMediumPrices},
        {"HandleOnMediumBannerAdFailedToLoadMediumPrices",
         &C::HandleOnMediumBannerAdFailedToLoadMediumPrices},
        {"HandleOnMediumBannerAdLoadedNormalPrices", &C::HandleOnMediumBannerAdLoadedNormalPrices},
        {"UserRewardCallBack", &C::UserRewardCallBack},
        {"OnAdLoadedEventHighPrices", &C::OnAdLoadedEventHighPrices},
        {"OnAdFailedToLoadEventHighPrices", &C::OnAdFailedToLoadEventHighPrices},
        {"OnAdClosedHighPrices", &C::OnAdClosedHighPrices},
        {"OnAdLoadedEventMediumPrices", &C::OnAdLoadedEventMediumPrices},
        {"OnAdFailedToLoadEventMediumPrices", &C::OnAdFailedToLoadEventMediumPrices},
        {"OnAdClosedMediumPrices", &C::OnAdClosedMediumPrices},
        {"OnAdLoadedEventNormalPrices", &C::OnAdLoadedEventNormalPrices},
        {"OnAdFailedToLoadEventNormalPrices", &C::OnAdFailedToLoadEventNormalPrices},
        {"OnAdClosedNormalPrices", &C::OnAdClosedNormalPrices},
    };
    for (const auto& [name, handler] : handlers)
      info.operations.push_back(
          platform::OperationInfo{name, platform::OperationInfo::Argument::None,
                                  [handler](platform::Component& c, std::string_view) {
                                    // The arguments are empty, so a failure handler called by name
                                    // gets no error text. The sender is made from the component
                                    // the call is aimed at, so the handler's queued work reaches
                                    // that same manager.
                                    handler(static_cast<C&>(c).eventSender(), AdEventArgs{});
                                  }});
    return info;
  }();
  return type;
}

// Slots and life-cycle flags start from their defaults. Sharing the slots would let the copy's
// onDestroy destroy ads the original still uses.
AdsManager::AdsManager(const AdsManager& other)
    : Component(other), isTestAds(other.isTestAds), Ecpm(other.Ecpm), adUnits(other.adUnits) {}

// ---------------------------------------------------------------------------------------------
// Life cycle

void AdsManager::onCreate() {
  if (Instance != nullptr) {
    // A manager survives from an earlier scene. Hidden at once, so this object's hooks (and its
    // queue) never run before the end-of-frame destruction takes it.
    isDuplicate_ = true;
    gameObject().setActive(false);
    engine().destroy(gameObject());
    return;
  }
  // The first manager to be created wins, and later ones take the branch above for as long as this
  // pointer is set.
  Instance = this;
  engine().dontDestroyOnLoad(gameObject());
}

void AdsManager::onStart() {
  if (isDuplicate_) return;
  started_ = true;
  // While consent is awaited only started_ is recorded, and consentAnswered makes the start later.
  // The screen setting below does not depend on ads, so it is applied either way.
  if (!waitingForConsent_) startAds();
  engine().service<platform::Device>().screenNeverSleeps = true;
}

void AdsManager::startAds() {
  if (adsStarted_) return;
  // Set before the gate, so a refused start counts as well: later calls return at once, and
  // waitForConsent no longer takes hold.
  adsStarted_ = true;
  if (!InternetStatus()) return;
  if (platform::AdsSdk* ads = sdk()) {
    platform::DebugLog* log = &engine().log();
    // Runs on the SDK's thread: the log is all it touches.
    ads->initialize([log](const std::vector<AdapterStatus>& adapters) {
      for (const AdapterStatus& adapter : adapters) {
        if (adapter.ready)
          log->write("Adapter: " + adapter.name + " is initialized.");
        else
          log->write("Adapter: " + adapter.name + " not ready.");
      }
    });
  }
  // Does not wait for the adapters' answer, which arrives through the callback above. It runs even
  // when sdk() gave null.
  Initializing();
}

void AdsManager::waitForConsent() {
  if (isDuplicate_ || adsStarted_) return;  // too late to hold anything back
  waitingForConsent_ = true;
}

void AdsManager::consentAnswered() {
  if (!waitingForConsent_) return;
  waitingForConsent_ = false;
  // An answer before onStart only lifts the hold, and onStart then starts the ads itself. An
  // answer after it starts them here, so either order gives one start.
  if (started_) startAds();
}

void AdsManager::onUpdate() {
  if (engine().input().keyDown(platform::Key::Back)) engine().service<platform::Device>().quit();
}

void AdsManager::onDisable() {
  // The comparison matters for a duplicate: switching it off must not clear the pointer to the
  // surviving manager.
  if (Instance == this) Instance = nullptr;
}

void AdsManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
  if (isDuplicate_) return;
  // Nothing of ours may stay on screen or call back once we are gone.
  for (const auto* slot :
       {&NormalPricesBanner, &MediumPricesBanner, &HighPricesBanner, &NormalPricesMediumRectangle,
        &MediumPricesMediumRectangle, &HighPricesMediumRectangle})
    if (*slot) (*slot)->destroy();
  for (const auto* slot :
       {&NormalPricesinterstitialAd, &MediumPricesinterstitialAd, &HighPricesinterstitialAd})
    if (*slot) (*slot)->destroy();
  for (const auto* slot : {&NormalPricesRewardedAd, &MediumPricesRewardedAd, &HighPricesRewardedAd})
    if (*slot) (*slot)->destroy();
  if (rewardedInterstitialAd) rewardedInterstitialAd->destroy();
  // The ad on show may still be the one in the slot, which was destroyed just above; the
  // comparison avoids a second destroy. When a newer ad has taken the slot, both need destroying.
  if (rewardedInterstitialOnShow_ && rewardedInterstitialOnShow_ != rewardedInterstitialAd)
    rewardedInterstitialOnShow_->destroy();
}

// ---------------------------------------------------------------------------------------------
// The gate and set-up

bool AdsManager::InternetStatus() {
  const platform::Device& device = engine().service<platform::Device>();
  // The gate is more than a network check: a device with 512 MB of graphics memory is refused even
  // when online.
  if (device.systemMemoryMB < kMinimumMemoryMB || device.graphicsMemoryMB < kMinimumMemoryMB)
    return false;
  switch (device.reachability()) {
    case platform::NetworkReachability::ReachableViaCarrier:
    case platform::NetworkReachability::ReachableViaLocalArea:
      return true;
    case platform::NetworkReachability::NotReachable:
      break;
  }
  return false;
}

void AdsManager::Initializing() {
  // Asked again although startAds has just done so, because this method can also be called by name
  // on its own.
  if (!InternetStatus()) return;
  LoadInterstitialAds();
  LoadRewardedAd();
  LoadMediumRectangle();
  // ShowBannerads takes a place by name, so the configured enum value is turned into its name
  // first.
  ShowBannerads(std::string(bannerPositionName(adUnits.bannerIds.BannerAdsPosition)));
}

// Outside test mode the tier picks the unit: Interstitial with tier 1 gives
// MediumPricesInterstitalID. In test mode all three tiers of a format share one sample unit,
// except for the rewarded interstitial, which has the normal tier only.
std::string AdsManager::unitFor(Format format, int tier) const {
  const auto pick = [tier](const std::string& high, const std::string& medium,
                           const std::string& normal) -> std::string {
    switch (tier) {
      case High:
        return high;
      case Medium:
        return medium;
      case Normal:
        return normal;
      default:
        return {};
    }
  };
  // Must come before the test branches, which ignore the tier: otherwise tier 3 would get a sample
  // unit in test mode instead of an empty string.
  if (tier < High || tier > Normal) return {};
  switch (format) {
    case Format::Interstitial: {
      const InterstitialIds& ids = adUnits.interstitialIds;
      if (isTestAds) return TestInterstitalID;
      return pick(ids.HighPricesInterstitalID, ids.MediumPricesInterstitalID,
                  ids.NormalPricesInterstitalID);
    }
    case Format::Banner: {
      const BannerIds& ids = adUnits.bannerIds;
      if (isTestAds) return TestBannerID;
      return pick(ids.HighPricesBannerID, ids.MediumPricesBannerID, ids.NormalPricesBannerID);
    }
    case Format::MediumRectangle: {
      const MediumRectangleIds& ids = adUnits.mediumRectangleIds;
      if (isTestAds) return TestMediumRectangleID;
      return pick(ids.HighPricesMediumRectangleID, ids.MediumPricesMediumRectangleID,
                  ids.NormalPricesMediumRectangleID);
    }
    case Format::Rewarded: {
      const RewardedIds& ids = adUnits.rewardedIds;
      if (isTestAds) return TestRewardedID;
      return pick(ids.HighPricesRewardedID, ids.MediumPricesRewardedID, ids.NormalPricesRewardedID);
    }
    case Format::RewardedInterstitial:
      if (tier != Normal) return {};  // a single unit, counted as the normal tier
      return isTestAds ? TestRewardedInterstitialID
                       : adUnits.rewardedInterstitialIds.NormalPricesRewardedInterstitialID;
  }
  return {};
}

// ---------------------------------------------------------------------------------------------
// Handing SDK events to the main loop

AdsManager::AdEventSender AdsManager::eventSender() const {
  // Holds no plain pointer to the manager, so a callback may outlive it.
  return AdEventSender{&engine().log(), handle()};
}

void AdsManager::onMainLoop(const AdEventSender& sender, std::function<void(AdsManager&)> work) {
  // The handle is only copied here; it is resolved inside the action, on the main loop, since
  // the handle table belongs to that thread.
  AdsEventExecutor::ExecuteInUpdate([manager = sender.manager, work = std::move(work)] {
    // If the manager has been destroyed by now, the work is dropped silently. The cast relies on
    // the sender having been made by eventSender, whose handle refers to an AdsManager.
    if (platform::Component* component = manager.get()) work(static_cast<AdsManager&>(*component));
  });
}

std::function<void()> AdsManager::eventFor(Handler handler) const {
  // The sender is built now, when the callback is made, and not when the event fires, because
  // handle() must not be called on the SDK's thread.
  return [handler, sender = eventSender()] { handler(sender, AdEventArgs{}); };
}

std::function<void(const AdError&)> AdsManager::failureFor(Handler handler) const {
  return [handler, sender = eventSender()](const AdError& error) {
    // The error is turned into text during the callback, so the handler and anything it queues
    // need not keep a reference to the SDK's error object.
    handler(sender, AdEventArgs{error.toString()});
  };
}

platform::AdsSdk* AdsManager::sdk() {
  // Checked before the service lookup, so waiting for consent is not logged as a missing SDK and
  // does not use up the one-time message.
  if (waitingForConsent_) return nullptr;
  if (engine().hasService<platform::AdsSdk>()) return &engine().service<platform::AdsSdk>();
  faults_.write(engine().log(), "AdsManager: no ads SDK in this run; no ad is requested");
  return nullptr;
}

}  // namespace vondra
