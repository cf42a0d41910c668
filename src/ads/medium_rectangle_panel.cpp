/*
 * Each function pairs one show call with one hide call on the shared AdsManager, so the two ad
 * kinds trade places.
 */
#include "ads/medium_rectangle_panel.h"

#include "ads/ads_manager.h"

namespace vondra {

void showMediumRectangleInsteadOfBanner() {
  if (AdsManager::Instance == nullptr) return;
  AdsManager::Instance->ShowMediumRectangleads();
  AdsManager::Instance->HideBannerAd();
}

void bringBannerBackTopRight() {
  if (AdsManager::Instance == nullptr) return;
  AdsManager::Instance->HideMediumRectangleAd();
  AdsManager::Instance->ShowBannerads("TopRight");
}

}  // namespace vondra
