/*
 * Asks the shared AdsManager for a banner at the component's own position, on enable or through
 * the registered "ShowBanner" op.
 */
#include "ads/show_banner_ads.h"

#include <string>

#include "ads/ads_manager.h"

namespace vondra {

const platform::TypeInfo& ShowBannerAds::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<ShowBannerAds>("ShowBannerAds")
                                             .op("ShowBanner", &ShowBannerAds::ShowBanner)
                                             .build();
  return type;
}

void ShowBannerAds::onEnable() {
  ShowBanner();
}

void ShowBannerAds::onDisable() {
  // HideAds is false by default, so disabling leaves the banner alone unless the flag is set.
  if (AdsManager::Instance != nullptr && HideAds) AdsManager::Instance->HideBannerAd();
}

void ShowBannerAds::ShowBanner() {
  AdsManager* manager = AdsManager::Instance;
  // IsShowBanner is read through the manager, so the null test must come first.
  if (manager == nullptr || !manager->adUnits.bannerIds.IsShowBanner) return;
  manager->ShowBannerads(std::string(AdsManager::bannerPositionName(_BannerPosition)));
}

}  // namespace vondra
