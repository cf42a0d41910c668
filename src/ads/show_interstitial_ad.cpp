/*
 * Requests an interstitial from the shared AdsManager on each enable, but only with ShowLoading
 * set, which is false by default.
 */
#include "ads/show_interstitial_ad.h"

#include "ads/ads_manager.h"

namespace vondra {

const platform::TypeInfo& Show_InterstitialAd::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<Show_InterstitialAd>("Show_InterstitialAd").build();
  return type;
}

void Show_InterstitialAd::onEnable() {
  if (AdsManager::Instance != nullptr && ShowLoading) AdsManager::Instance->ShowInterstitialAd();
}

}  // namespace vondra
