/*
 * Creates the object that carries the ad manager and fills in its settings: which formats are
 * shown, where the banner and the rectangle stand, and one unit ID per price tier. The event
 * executor and the Escape handler are added to the same object, so they live and go with the
 * manager.
 */
#include "scenes/parts/ads_manager_object.h"

#include "ads/ads_event_executor.h"
#include "ads/ads_manager.h"
#include "menu/desktop_back.h"

namespace vondra::scenes {

namespace {

// Scene settings a designer may change. Every format and tier is on; the units are test units
// of our own, one per format and tier, so a run shows which tier served.
constexpr bool kTestAds = false;
constexpr BannerPosition kStartupBanner = BannerPosition::AdaptiveTop;
constexpr MediumAdsPosition kMediumRectanglePlace = MediumAdsPosition::TopLeft;

}  // namespace

// Can be called from several scenes in one run. Only the first object survives, so the returned
// one may be a duplicate about to remove itself; do not keep the reference for later.
platform::GameObject& addAdsManager(platform::Scene& scene) {
  platform::GameObject& object = scene.createObject("AdsManager");
  auto& manager = object.addComponent<AdsManager>();
  manager.isTestAds = kTestAds;
  manager.Ecpm = AdsEcpm{true, true, true};

  // Taken by reference, as are the groups below: the values must land in the manager's own
  // adUnits, and a copy would be lost on return.
  BannerIds& banner = manager.adUnits.bannerIds;
  banner.IsShowBanner = true;
  banner.BannerAdsPosition = kStartupBanner;
  banner.HighPricesBannerID = "test/banner/high";
  banner.MediumPricesBannerID = "test/banner/medium";
  banner.NormalPricesBannerID = "test/banner/normal";

  MediumRectangleIds& rectangle = manager.adUnits.mediumRectangleIds;
  rectangle.IsShowMediumRectangleAds = true;
  rectangle.MediumRectanglePosition = kMediumRectanglePlace;
  rectangle.HighPricesMediumRectangleID = "test/mrect/high";
  rectangle.MediumPricesMediumRectangleID = "test/mrect/medium";
  rectangle.NormalPricesMediumRectangleID = "test/mrect/normal";

  InterstitialIds& interstitial = manager.adUnits.interstitialIds;
  interstitial.IsShowInterstitaleAds = true;
  interstitial.HighPricesInterstitalID = "test/interstitial/high";
  interstitial.MediumPricesInterstitalID = "test/interstitial/medium";
  interstitial.NormalPricesInterstitalID = "test/interstitial/normal";

  RewardedIds& rewarded = manager.adUnits.rewardedIds;
  rewarded.IsShowRewardedAds = true;
  rewarded.HighPricesRewardedID = "test/rewarded/high";
  rewarded.MediumPricesRewardedID = "test/rewarded/medium";
  rewarded.NormalPricesRewardedID = "test/rewarded/normal";

  // This format is given a normal-price ID alone, unlike the four above, which get one for each of
  // the three tiers.
  RewardedInterstitialIds& rewardedInterstitial = manager.adUnits.rewardedInterstitialIds;
  rewardedInterstitial.IsShowRewardedInterstitialAds = true;
  rewardedInterstitial.NormalPricesRewardedInterstitialID = "test/rewardedinterstitial/normal";

  object.addComponent<AdsEventExecutor>();
  // The run-long object also carries the keyboard's Escape.
  object.addComponent<DesktopBack>();
  return object;
}

}  // namespace vondra::scenes
