#pragma once

#include "platform/core/component.h"

namespace vondra {

// On a panel that brings an interstitial each time it appears.
class Show_InterstitialAd : public platform::Component {
  VONDRA_COMPONENT(Show_InterstitialAd)
 public:
  bool ShowLoading = false;

  void onEnable() override;
};

}  // namespace vondra
