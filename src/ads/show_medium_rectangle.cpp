/*
 * Shows the medium rectangle on enable and hides it on disable. Both read AdsManager::Instance
 * anew, so a manager that appears or goes in between is handled.
 */
#include "ads/show_medium_rectangle.h"

#include "ads/ads_manager.h"

namespace vondra {

const platform::TypeInfo& ShowMediumRectangle::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<ShowMediumRectangle>("ShowMediumRectangle").build();
  return type;
}

void ShowMediumRectangle::onEnable() {
  if (AdsManager::Instance != nullptr) AdsManager::Instance->ShowMediumRectangleads();
}

void ShowMediumRectangle::onDisable() {
  if (AdsManager::Instance != nullptr) AdsManager::Instance->HideMediumRectangleAd();
}

}  // namespace vondra
