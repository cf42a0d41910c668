// AdsManager: rewarded ads in three price tiers, with the rewarded interstitial as last resort.
#include <memory>
#include <string>

#include "ads/ads_event_executor.h"
#include "ads/ads_manager.h"
#include "ads/show_rewarded_ad.h"
#include "platform/core/debug_log.h"
#include "platform/core/engine.h"

namespace vondra {

namespace {
// Loads and shows rewarded ads through the High, Medium and Normal price tiers, and turns to a
// rewarded interstitial when the Normal tier fails or no tier is in use. The ad on screen is
// remembered from just before it is shown until it closes or fails to show, so that a load cannot
// destroy it and lose the reward. An earned reward travels from the SDK's thread to the main loop
// and then to the open reward panel. A close schedules a new load from the top of the chain.
constexpr float kFallbackDelay = 0.2f;
constexpr float kReloadAfterCloseDelay = 1.0f;
}  // namespace

void AdsManager::ShowAllRewardedAd() {
  const std::pair<bool, platform::RewardedAd*> tiers[] = {
      {Ecpm.HighEcpmAds, HighPricesRewardedAd.get()},
      {Ecpm.MediumEcpmAds, MediumPricesRewardedAd.get()},
      {Ecpm.NormalEcpmAds, NormalPricesRewardedAd.get()},
  };
  // This pass only finds out whether some tier is ready; ShowLoadedRewardedAd() repeats the search
  // in the same order and does the showing.
  for (const auto& [inUse, ad] : tiers)
    if (inUse && ad != nullptr && ad->isLoaded()) {
      ShowLoadedRewardedAd();
      return;
    }
  // The rewarded interstitial has no loaded test: its slot is filled only after its load has
  // succeeded, so a held ad is a loaded one.
  if (adUnits.rewardedInterstitialIds.IsShowRewardedInterstitialAds && rewardedInterstitialAd) {
    ShowRewardedInterstitialAd();
    return;
  }
  // Nothing held: the press is not remembered, a later one may find the ad this load brings.
  LoadRewardedAd();
}

void AdsManager::ShowLoadedRewardedAd() {
  if (!adUnits.rewardedIds.IsShowRewardedAds) return;
  // Points at the slots and not at the ads, because rewardedAdOnShow_ has to be set from the
  // shared pointer that owns the ad.
  const std::pair<bool, const std::shared_ptr<platform::RewardedAd>*> tiers[] = {
      {Ecpm.HighEcpmAds, &HighPricesRewardedAd},
      {Ecpm.MediumEcpmAds, &MediumPricesRewardedAd},
      {Ecpm.NormalEcpmAds, &NormalPricesRewardedAd},
  };
  for (const auto& [inUse, slot] : tiers)
    if (inUse && *slot && (*slot)->isLoaded()) {
      // Set before show(), so loadRewardedTier() already spares this ad if a load comes while it
      // is on screen.
      rewardedAdOnShow_ = *slot;
      (*slot)->show();
      return;
    }
}

void AdsManager::ShowRewardedInterstitialAd() {
  if (!rewardedInterstitialAd || !adUnits.rewardedInterstitialIds.IsShowRewardedInterstitialAds)
    return;
  // A second owning reference: if a newer ad takes the slot while this one is on screen, this one
  // stays alive until endRewardedInterstitialShow() lets it go.
  rewardedInterstitialOnShow_ = rewardedInterstitialAd;
  // Runs on the SDK's thread.
  rewardedInterstitialAd->show(
      [sender = eventSender()](const platform::AdReward&) { UserRewardCallBack(sender, {}); });
}

void AdsManager::GiveRewardedNoCallBack() {
  // Only while a panel that offers the reward is on screen; otherwise it is dropped.
  if (ShowRewardedAd::instance != nullptr) ShowRewardedAd::instance->GiveUserReWard();
}

void AdsManager::LoadRewardedAd() {
  // With rewarded ads switched off, or with all three tiers off, control falls through to the
  // rewarded interstitial.
  if (adUnits.rewardedIds.IsShowRewardedAds) {
    if (Ecpm.HighEcpmAds) {
      LoadRewardedAdHighPrices();
      return;
    }
    if (Ecpm.MediumEcpmAds) {
      LoadRewardedAdMediumPrice();
      return;
    }
    if (Ecpm.NormalEcpmAds) {
      LoadRewardedAdNormalPrices();
      return;
    }
  }
  RequestAndLoadRewardedInterstitialAd();
}

// Replaces the ad in one tier's slot, wires its events and starts its load. Unlike the
// interstitial loader it expects a failure handler for each tier, since even Normal has a
// successor here.
void AdsManager::loadRewardedTier(std::shared_ptr<platform::RewardedAd>& slot, Tier tier,
                                  Handler loaded, Handler failed, Handler closed) {
  if (!InternetStatus()) return;
  platform::AdsSdk* ads = sdk();
  if (ads == nullptr) return;
  // The ad being watched stays: destroying it would lose its reward. Its close reloads from
  // the top a second later, which replaces it then.
  if (slot && slot == rewardedAdOnShow_.lock()) return;
  const std::string unit = unitFor(Format::Rewarded, tier);
  if (slot) slot->destroy();
  slot = ads->createRewarded(unit);
  slot->onAdLoaded = eventFor(loaded);
  slot->onAdFailedToLoad = failureFor(failed);
  // The ad's callbacks hold it weakly. A shared pointer inside the ad's own callbacks would form a
  // cycle and keep it alive for good.
  const std::weak_ptr<platform::RewardedAd> own = slot;
  // Two steps follow a close: the tier's handler schedules the reload a second ahead, and the next
  // main loop pass clears the mark. The mark has to be gone by the time of the reload, or the test
  // above would refuse to replace the ad.
  slot->onAdClosed = [closedEvent = eventFor(closed), sender = eventSender(), own] {
    closedEvent();
    onMainLoop(sender, [own](AdsManager& m) { m.endRewardedShow(own); });
  };
  // An ad that could not be shown is unmarked too; otherwise the slot would stay blocked for later
  // loads.
  slot->onAdFailedToShow = [sender = eventSender(), own](const platform::AdError&) {
    onMainLoop(sender, [own](AdsManager& m) { m.endRewardedShow(own); });
  };
  slot->onUserEarnedReward =
      [reward = eventFor(&AdsManager::UserRewardCallBack)](const platform::AdReward&) { reward(); };
  slot->load(platform::AdRequest{});
}

void AdsManager::LoadRewardedAdHighPrices() {
  loadRewardedTier(HighPricesRewardedAd, High, &AdsManager::OnAdLoadedEventHighPrices,
                   &AdsManager::OnAdFailedToLoadEventHighPrices, &AdsManager::OnAdClosedHighPrices);
}

void AdsManager::LoadRewardedAdMediumPrice() {
  loadRewardedTier(MediumPricesRewardedAd, Medium, &AdsManager::OnAdLoadedEventMediumPrices,
                   &AdsManager::OnAdFailedToLoadEventMediumPrices,
                   &AdsManager::OnAdClosedMediumPrices);
}

void AdsManager::LoadRewardedAdNormalPrices() {
  loadRewardedTier(NormalPricesRewardedAd, Normal, &AdsManager::OnAdLoadedEventNormalPrices,
                   &AdsManager::OnAdFailedToLoadEventNormalPrices,
                   &AdsManager::OnAdClosedNormalPrices);
}

void AdsManager::RequestAndLoadRewardedInterstitialAd() {
  if (!InternetStatus() || !adUnits.rewardedInterstitialIds.IsShowRewardedInterstitialAds) return;
  const std::string unit = unitFor(Format::RewardedInterstitial, Normal);
  // Without a unit there is nothing to ask for, so the slot keeps what it holds.
  if (unit.empty()) return;
  platform::AdsSdk* ads = sdk();
  if (ads == nullptr) return;
  // The completion and the ad's events run on the SDK's thread; the slot changes on the main
  // loop. A weak reference lets each event check that the slot still holds its own ad.
  ads->loadRewardedInterstitial(
      unit, platform::AdRequest{},
      [sender = eventSender()](std::shared_ptr<platform::RewardedInterstitialAd> ad,
                               const platform::AdError* error) {
        if (error != nullptr || !ad) return;  // no retry
        // The lambda owns the ad while it waits for the main loop. The error pointer is used only
        // before this point and is not carried along.
        AdsEventExecutor::ExecuteInUpdate([sender, ad] {
          auto* manager = static_cast<AdsManager*>(sender.manager.get());
          if (manager == nullptr) {
            ad->destroy();  // nobody left to show it
            return;
          }
          // The slot and the callbacks are set in one main loop step, so a show cannot come
          // between them and find an ad without its callbacks.
          manager->rewardedInterstitialAd = ad;
          const std::weak_ptr<platform::RewardedInterstitialAd> own = ad;
          ad->onAdDidPresent = [] {};
          // A dismissed ad leaves its slot and the chain restarts from the top a second later; a
          // failed presentation only clears the slot.
          ad->onAdDidDismiss = [sender, own] {
            onMainLoop(sender, [own](AdsManager& m) {
              m.endRewardedInterstitialShow(own);
              m.invoke("LoadRewardedAd", kReloadAfterCloseDelay);
            });
          };
          ad->onAdFailedToPresent = [sender, own](const platform::AdError&) {
            onMainLoop(sender, [own](AdsManager& m) { m.endRewardedInterstitialShow(own); });
          };
        });
      });
}

void AdsManager::endRewardedShow(const std::weak_ptr<platform::RewardedAd>& ad) {
  // Clears the mark only if it still refers to this ad, so a late event from an older ad cannot
  // unmark the one now on screen. If both are already gone, the reset changes nothing.
  if (rewardedAdOnShow_.lock() == ad.lock()) rewardedAdOnShow_.reset();
}

void AdsManager::endRewardedInterstitialShow(
    const std::weak_ptr<platform::RewardedInterstitialAd>& ad) {
  // Locked once, so both comparisons below use the same ad and it lives until the end of the
  // method.
  const auto ended = ad.lock();
  // A newer ad that has taken the slot meanwhile stays there.
  if (rewardedInterstitialAd == ended) rewardedInterstitialAd.reset();
  if (rewardedInterstitialOnShow_ == ended) rewardedInterstitialOnShow_.reset();
}

// The handlers run on the SDK's thread.

void AdsManager::UserRewardCallBack(const AdEventSender& sender, const AdEventArgs&) {
  // Granting reads and writes the stored settings: main loop only, in the next frame.
  onMainLoop(sender, [](AdsManager& manager) { manager.GiveRewardedNoCallBack(); });
}

void AdsManager::OnAdLoadedEventHighPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Rewarded Ad Loaded event received High Prices");
}

void AdsManager::OnAdFailedToLoadEventHighPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("High Prices Handle Ad Failed event received");
  // Schedules the next tier in use by method name, so renaming a load method means changing these
  // strings as well. With both lower tiers off the chain ends here, without the rewarded
  // interstitial.
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.MediumEcpmAds)
      manager.invoke("LoadRewardedAdMediumPrice", kFallbackDelay);
    else if (manager.Ecpm.NormalEcpmAds)
      manager.invoke("LoadRewardedAdNormalPrices", kFallbackDelay);
  });
}

void AdsManager::OnAdClosedHighPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Ad OnAdClosed event received");
  // Goes through LoadRewardedAd() and not the High tier directly, so the switches are read afresh
  // when the second is over.
  onMainLoop(sender,
             [](AdsManager& manager) { manager.invoke("LoadRewardedAd", kReloadAfterCloseDelay); });
}

void AdsManager::OnAdLoadedEventMediumPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write(" Handle Rewarded  Ad Loaded event received Medium Prices");
}

void AdsManager::OnAdFailedToLoadEventMediumPrices(const AdEventSender& sender,
                                                   const AdEventArgs&) {
  sender.log->write(" Medium Prices Handle Ad Failed event received");
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.NormalEcpmAds) manager.invoke("LoadRewardedAdNormalPrices", kFallbackDelay);
  });
}

void AdsManager::OnAdClosedMediumPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle  Ad OnAdClosed event received");
  onMainLoop(sender,
             [](AdsManager& manager) { manager.invoke("LoadRewardedAd", kReloadAfterCloseDelay); });
}

void AdsManager::OnAdLoadedEventNormalPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Rewarded Ad Loaded event received Normal Prices");
}

void AdsManager::OnAdFailedToLoadEventNormalPrices(const AdEventSender& sender,
                                                   const AdEventArgs&) {
  sender.log->write(" Normal Prices Handle Ad Failed event received");
  // The last resort is asked without the 0.2 second delay used between tiers. It makes its own
  // checks of the connection and its switch, and has no further fallback.
  onMainLoop(sender, [](AdsManager& manager) { manager.RequestAndLoadRewardedInterstitialAd(); });
}

void AdsManager::OnAdClosedNormalPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Ad OnAdClosed event received");
  onMainLoop(sender,
             [](AdsManager& manager) { manager.invoke("LoadRewardedAd", kReloadAfterCloseDelay); });
}

}  // namespace vondra
