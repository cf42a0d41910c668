/*
 * Handles a rewarded ad in two separate steps: ShowAd records the reward type and asks the
 * AdsManager for an ad, and GiveUserReWard later reads that type to decide what to pay. The static
 * instance pointer names the hook enabled last.
 */
#include "ads/show_rewarded_ad.h"

#include <limits>

#include "ads/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

const platform::TypeInfo& ShowRewardedAd::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<ShowRewardedAd>("ShowRewardedAd")
                                             .op("ShowAd", &ShowRewardedAd::ShowAd)
                                             .op("GiveUserReWard", &ShowRewardedAd::GiveUserReWard)
                                             .build();
  return type;
}

void ShowRewardedAd::onEnable() {
  instance = this;
}

// Any hook going away ends the offer, even if another one is still on screen.
void ShowRewardedAd::onDisable() {
  instance = nullptr;
}

void ShowRewardedAd::onDestroy() {
  // Clears only its own registration, unlike onDisable, so the static pointer does not outlive
  // this object.
  if (instance == this) instance = nullptr;
}

void ShowRewardedAd::ShowAd(std::string Type) {
  // Stored before the ad is requested, so a reward paid during that call would already see the new
  // type.
  RewardType = std::move(Type);
  if (AdsManager::Instance != nullptr) AdsManager::Instance->ShowAllRewardedAd();
}

void ShowRewardedAd::GiveUserReWard() {
  if (RewardType == "coins") {
    platform::Settings& settings = engine().settings();
    const int score = settings.getInt(keys::Score, 0);
    // Subtracts from the limit because score + 1000 could itself overflow; with a 32-bit int,
    // 2147482647 is the highest score still paid.
    if (score > std::numeric_limits<int>::max() - kCoinsPerReward) {
      engine().log().write("ShowRewardedAd: stored Score " + std::to_string(score) +
                           " has no room for the reward; not paid");
      return;
    }
    addScore(settings, kCoinsPerReward);
  } else if (RewardType == "cash") {
    // Offered by some panels, but it pays nothing.
  }
}

}  // namespace vondra
