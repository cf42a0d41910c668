#pragma once

#include "ads/ad_unit_ids.h"
#include "platform/core/component.h"

namespace vondra {

// On a panel that asks for a banner at its own place when it appears, and may hide banners when
// it goes.
class ShowBannerAds : public platform::Component {
  VONDRA_COMPONENT(ShowBannerAds)
 public:
  BannerPosition _BannerPosition = BannerPosition::TopSmartBanner;
  bool HideAds = false;

  void onEnable() override;
  void onDisable() override;

  void ShowBanner();
};

}  // namespace vondra
