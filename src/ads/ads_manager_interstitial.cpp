// AdsManager: the interstitial in three price tiers.
#include <memory>
#include <string>

#include "ads/ads_manager.h"
#include "platform/core/debug_log.h"
#include "platform/core/engine.h"

namespace vondra {

namespace {
// Loads and shows interstitials through the High, Medium and Normal price tiers, each with its own
// slot. A load asks the first tier in use, and a failure handler schedules the next tier after a
// short delay. Showing takes the dearest loaded ad, or starts a load when none is ready. Closing
// an ad schedules a new load from the top of the chain, so another can be ready for the next show.
// The SDK's events reach the manager through the main loop.
constexpr float kFallbackDelay = 0.2f;
constexpr float kReloadAfterCloseDelay = 1.0f;
}  // namespace

void AdsManager::ShowInterstitialAd() {
  if (!adUnits.interstitialIds.IsShowInterstitaleAds) return;
  const std::pair<bool, platform::InterstitialAd*> tiers[] = {
      {Ecpm.HighEcpmAds, HighPricesinterstitialAd.get()},
      {Ecpm.MediumEcpmAds, MediumPricesinterstitialAd.get()},
      {Ecpm.NormalEcpmAds, NormalPricesinterstitialAd.get()},
  };
  // Readiness is asked of the ad itself, so no loaded flags are kept here. A tier that is switched
  // off is passed over even if its slot still holds a loaded ad.
  for (const auto& [inUse, ad] : tiers)
    if (inUse && ad != nullptr && ad->isLoaded()) {
      ad->show();
      return;
    }
  // Nothing to show this time; the load serves the next request.
  LoadInterstitialAds();
}

void AdsManager::DestroyInterstitialAd() {
  for (const auto* slot :
       {&HighPricesinterstitialAd, &MediumPricesinterstitialAd, &NormalPricesinterstitialAd})
    if (*slot) (*slot)->destroy();
}

void AdsManager::LoadInterstitialAds() {
  if (!adUnits.interstitialIds.IsShowInterstitaleAds) return;
  if (Ecpm.HighEcpmAds)
    LoadInterstitialAdsHighPrices();
  else if (Ecpm.MediumEcpmAds)
    LoadInterstitialAdsMediumPrices();
  else if (Ecpm.NormalEcpmAds)
    LoadInterstitialAdsNormalPrices();
}

// Replaces the ad in one tier's slot and starts its load. Offline or without an SDK object it
// returns before touching the slot, so an ad already held survives.
void AdsManager::loadInterstitialTier(std::shared_ptr<platform::InterstitialAd>& slot, Tier tier,
                                      Handler loaded, Handler failed) {
  if (!InternetStatus()) return;
  platform::AdsSdk* ads = sdk();
  if (ads == nullptr) return;
  const std::string unit = unitFor(Format::Interstitial, tier);
  if (slot) slot->destroy();
  slot = ads->createInterstitial(unit);
  slot->onAdLoaded = eventFor(loaded);
  if (failed != nullptr) slot->onAdFailedToLoad = failureFor(failed);
  // Attached in each tier, so closing an ad restarts the chain from the top whichever tier it came
  // from.
  slot->onAdClosed = eventFor(&AdsManager::HandleOnAdClosed);
  slot->load(platform::AdRequest{});
}

void AdsManager::LoadInterstitialAdsHighPrices() {
  loadInterstitialTier(HighPricesinterstitialAd, High, &AdsManager::HandleOnAdLoadedHighPrices,
                       &AdsManager::HandleOnFailedLoadHighPrices);
}

void AdsManager::LoadInterstitialAdsMediumPrices() {
  loadInterstitialTier(MediumPricesinterstitialAd, Medium,
                       &AdsManager::HandleOnAdLoadedMediumPrices,
                       &AdsManager::HandleOnFailedLoadMediumPrices);
}

void AdsManager::LoadInterstitialAdsNormalPrices() {
  // The last tier: a failure ends the chain.
  loadInterstitialTier(NormalPricesinterstitialAd, Normal,
                       &AdsManager::HandleOnAdLoadedNormalPrices, nullptr);
}

// The handlers run on the SDK's thread.

void AdsManager::HandleOnAdLoadedHighPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Interstitial Ad Loaded event received High Prices");
}

void AdsManager::HandleOnFailedLoadHighPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Interstitial Ad Loaded Failed received High Prices");
  // The next tier is named as text, so the compiler does not notice when a method is renamed; the
  // strings must follow. With Medium off and Normal on, Normal is scheduled 0.2 seconds later.
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.MediumEcpmAds)
      manager.invoke("LoadInterstitialAdsMediumPrices", kFallbackDelay);
    else if (manager.Ecpm.NormalEcpmAds)
      manager.invoke("LoadInterstitialAdsNormalPrices", kFallbackDelay);
  });
}

void AdsManager::HandleOnAdLoadedMediumPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Interstitial Ad Loaded event received Medium Prices");
}

void AdsManager::HandleOnFailedLoadMediumPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Ad Failed event received Medium Prices");
  onMainLoop(sender, [](AdsManager& manager) {
    if (manager.Ecpm.NormalEcpmAds)
      manager.invoke("LoadInterstitialAdsNormalPrices", kFallbackDelay);
  });
}

void AdsManager::HandleOnAdLoadedNormalPrices(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Interstitial Ad Loaded event received Normal Prices");
}

void AdsManager::HandleOnAdClosed(const AdEventSender& sender, const AdEventArgs&) {
  sender.log->write("Handle Ad Closed event received ");
  // The reload waits one second after the close and then starts with the first tier in use, not
  // the tier that was just shown.
  onMainLoop(sender, [](AdsManager& manager) {
    manager.invoke("LoadInterstitialAds", kReloadAfterCloseDelay);
  });
}

}  // namespace vondra
