#pragma once

#include <string>

#include "platform/core/component.h"

namespace vondra {

// On a panel that offers coins for watching an ad. Its reward buttons call ShowAd with their
// reward type; the ad manager pays an earned reward through the hook enabled last, and only
// while one is enabled.
class ShowRewardedAd : public platform::Component {
  VONDRA_COMPONENT(ShowRewardedAd)
 public:
  static constexpr int kCoinsPerReward = 1000;

  std::string RewardType;  // the type the last button asked for; only "coins" pays
  static inline ShowRewardedAd* instance = nullptr;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void ShowAd(std::string Type);
  void GiveUserReWard();
};

}  // namespace vondra
