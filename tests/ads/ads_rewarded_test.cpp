// Rewarded ads: the tiers, the rewarded interstitial as last resort, and the reward paid through
// the enabled hook exactly once, in the frame after the SDK reports it.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ads/show_rewarded_ad.h"
#include "ads_test_scene.h"
#include "state/stored_keys.h"

namespace vondra::ads_test {
namespace {

using platform::GameObject;

constexpr int kFallbackFrames = 12;
constexpr int kReloadFrames = 60;

class ShowRewardedAdsHook : public AdsScene {
 protected:
  // The manager's scene with a panel offering the reward (shown).
  void startWithOffer(const Configure& configure = {}) {
    start(configure, [this](platform::Scene& scene) {
      offer = &scene.createObject("RewardPanel").addComponent<ShowRewardedAd>();
    });
  }
  int score() const { return settings->getInt(keys::Score, 0); }
  // Fails every rewarded tier in turn; the rewarded interstitial is requested after the last.
  void failEveryRewardedTier() {
    fill(Format::Rewarded, kHigh, false);
    frames(1 + kFallbackFrames);
    fill(Format::Rewarded, kMedium, false);
    frames(1 + kFallbackFrames);
    fill(Format::Rewarded, kNormal, false);
    frames(1);
  }
  ShowRewardedAd* offer = nullptr;
};

TEST_F(ShowRewardedAdsHook, AWatchedMediumAdPaysAThousandCoinsOnceInTheNextFrame) {
  startWithOffer();
  fill(Format::Rewarded, kHigh, false);
  EXPECT_TRUE(log.contains("High Prices Handle Ad Failed event received"));
  frames(kFallbackFrames);
  EXPECT_EQ(requests(Format::Rewarded, kMedium), 0);
  frames(1);
  fill(Format::Rewarded, kMedium, true);
  EXPECT_TRUE(log.contains(" Handle Rewarded  Ad Loaded event received Medium Prices"));

  offer->ShowAd("coins");
  EXPECT_EQ(offer->RewardType, "coins");
  EXPECT_EQ(shows(Format::Rewarded, kMedium), 1);
  ASSERT_TRUE(sdk->rewardShown());
  EXPECT_FALSE(settings->hasKey(keys::Score));  // granted on the main loop
  frames(1);
  EXPECT_EQ(score(), 1000);
  EXPECT_FALSE(sdk->rewardShown());  // the SDK pays a show once
  ASSERT_TRUE(sdk->closeShown());
  EXPECT_TRUE(log.contains("Handle  Ad OnAdClosed event received"));
  frames(kReloadFrames);
  EXPECT_EQ(requests(Format::Rewarded, kHigh), 1);
  frames(1);
  EXPECT_EQ(requests(Format::Rewarded, kHigh), 2);  // from the top again
  EXPECT_EQ(score(), 1000);
}

TEST_F(ShowRewardedAdsHook, RewardsAddToTheStoredBalance) {
  settings->setInt(keys::Score, 250);
  startWithOffer();
  fill(Format::Rewarded, kHigh, true);
  EXPECT_TRUE(log.contains("Handle Rewarded Ad Loaded event received High Prices"));
  offer->ShowAd("coins");
  ASSERT_TRUE(sdk->rewardShown());
  frames(1);
  EXPECT_EQ(score(), 1250);
  ASSERT_TRUE(sdk->closeShown());
  EXPECT_TRUE(log.contains("Handle Ad OnAdClosed event received"));
}

TEST_F(ShowRewardedAdsHook, EveryOtherTypeShowsTheAdAndPaysNothing) {
  startWithOffer();
  int shown = 0;
  for (const char* type : {"cash", "Coins", "coins ", ""}) {
    SCOPED_TRACE(type);
    fill(Format::Rewarded, kHigh, true);
    offer->ShowAd(type);
    EXPECT_EQ(shows(Format::Rewarded, kHigh), ++shown);
    ASSERT_TRUE(sdk->rewardShown());
    ASSERT_TRUE(sdk->closeShown());
    frames(1 + kReloadFrames);  // the close brings the next high load
  }
  EXPECT_FALSE(settings->hasKey(keys::Score));
}

TEST_F(ShowRewardedAdsHook, AllTiersFailedTheRewardedInterstitialServesAndPays) {
  startWithOffer();
  failEveryRewardedTier();
  EXPECT_TRUE(log.contains(" Medium Prices Handle Ad Failed event received"));
  EXPECT_TRUE(log.contains(" Normal Prices Handle Ad Failed event received"));
  ASSERT_EQ(requests(Format::RewardedInterstitial, kNormal), 1);
  fill(Format::RewardedInterstitial, kNormal, true);
  EXPECT_EQ(manager->rewardedInterstitialAd, nullptr);  // taken on the main loop
  frames(1);
  ASSERT_NE(manager->rewardedInterstitialAd, nullptr);

  offer->ShowAd("coins");
  EXPECT_EQ(shows(Format::RewardedInterstitial, kNormal), 1);
  ASSERT_TRUE(sdk->rewardShown());
  EXPECT_EQ(score(), 0);
  frames(1);
  EXPECT_EQ(score(), 1000);
  ASSERT_TRUE(sdk->closeShown());  // dismissed: slot emptied, rewarded reload a second later
  frames(1);
  EXPECT_EQ(manager->rewardedInterstitialAd, nullptr);
  frames(kReloadFrames - 1);
  EXPECT_EQ(requests(Format::Rewarded, kHigh), 1);
  frames(1);
  EXPECT_EQ(requests(Format::Rewarded, kHigh), 2);
  EXPECT_EQ(score(), 1000);
}

TEST_F(ShowRewardedAdsHook, AFailedLoadOfTheRewardedInterstitialIsNotRetried) {
  startWithOffer();
  failEveryRewardedTier();
  fill(Format::RewardedInterstitial, kNormal, false);
  frames(300);
  EXPECT_EQ(manager->rewardedInterstitialAd, nullptr);
  EXPECT_EQ(sdk->totalRequests(Format::RewardedInterstitial), 1);
  EXPECT_EQ(sdk->totalRequests(Format::Rewarded), 3);
}

TEST_F(ShowRewardedAdsHook, AFailedPresentationEmptiesTheSlotAndTheNextPressLoadsAgain) {
  startWithOffer();
  failEveryRewardedTier();
  fill(Format::RewardedInterstitial, kNormal, true);
  frames(1);
  sdk->failNextPresentation();
  offer->ShowAd("coins");
  frames(1);
  EXPECT_EQ(manager->rewardedInterstitialAd, nullptr);
  frames(300);
  EXPECT_EQ(sdk->totalRequests(Format::Rewarded), 3);  // nothing scheduled
  EXPECT_EQ(sdk->totalRequests(Format::RewardedInterstitial), 1);
  offer->ShowAd("coins");  // nothing held: LoadRewardedAd from the top
  EXPECT_EQ(requests(Format::Rewarded, kHigh), 2);
  EXPECT_EQ(score(), 0);
}

TEST_F(ShowRewardedAdsHook, WithRewardedAdsOffTheRewardedInterstitialLoadsStraightAway) {
  startWithOffer([](AdsManager& m) { m.adUnits.rewardedIds.IsShowRewardedAds = false; });
  EXPECT_EQ(requests(Format::RewardedInterstitial, kNormal), 1);
  EXPECT_EQ(sdk->totalRequests(Format::Rewarded), 0);
  fill(Format::RewardedInterstitial, kNormal, true);
  frames(1);
  offer->ShowAd("coins");
  ASSERT_TRUE(sdk->rewardShown());
  frames(1);
  EXPECT_EQ(score(), 1000);
  EXPECT_EQ(manager->HighPricesRewardedAd, nullptr);
  EXPECT_EQ(manager->MediumPricesRewardedAd, nullptr);
  EXPECT_EQ(manager->NormalPricesRewardedAd, nullptr);
}

TEST_F(ShowRewardedAdsHook, WithBothRewardedKindsOffNothingEverLoads) {
  startWithOffer([](AdsManager& m) {
    m.adUnits.rewardedIds.IsShowRewardedAds = false;
    m.adUnits.rewardedInterstitialIds.IsShowRewardedInterstitialAds = false;
  });
  offer->ShowAd("coins");
  frames(120);
  offer->ShowAd("coins");
  EXPECT_EQ(sdk->totalRequests(Format::Rewarded), 0);
  EXPECT_EQ(sdk->totalRequests(Format::RewardedInterstitial), 0);
  EXPECT_FALSE(sdk->fullScreenAdShowing());
}

TEST_F(ShowRewardedAdsHook, APressWithNothingHeldStartsALoadAndIsForgotten) {
  startWithOffer();
  offer->ShowAd("coins");  // the start-up load is pending: replaced by a new one
  EXPECT_EQ(requests(Format::Rewarded, kHigh), 2);
  fill(Format::Rewarded, kHigh, true);
  frames(10);
  EXPECT_EQ(sdk->totalShows(Format::Rewarded), 0);
  EXPECT_FALSE(sdk->fullScreenAdShowing());
}

TEST_F(ShowRewardedAdsHook, ARewardWhileNoHookIsEnabledIsDropped) {
  startWithOffer();
  fill(Format::Rewarded, kHigh, true);
  offer->ShowAd("coins");
  offer->gameObject().setActive(false);  // the panel goes before the reward arrives
  ASSERT_TRUE(sdk->rewardShown());
  frames(5);
  EXPECT_EQ(score(), 0);
}

TEST_F(ShowRewardedAdsHook, DisablingAnyHookEndsTheOfferEvenWithAnotherStillUp) {
  ShowRewardedAd* second = nullptr;
  start({}, [&](platform::Scene& scene) {
    offer = &scene.createObject("First").addComponent<ShowRewardedAd>();
    second = &scene.createObject("Second").addComponent<ShowRewardedAd>();
    offer->gameObject().setActive(false);
    second->gameObject().setActive(false);
  });
  offer->gameObject().setActive(true);
  EXPECT_EQ(ShowRewardedAd::instance, offer);
  second->gameObject().setActive(true);
  EXPECT_EQ(ShowRewardedAd::instance, second);
  offer->gameObject().setActive(false);
  EXPECT_EQ(ShowRewardedAd::instance, nullptr);

  fill(Format::Rewarded, kHigh, true);
  second->ShowAd("coins");
  ASSERT_TRUE(sdk->rewardShown());
  frames(2);
  EXPECT_EQ(score(), 0);
}

TEST_F(ShowRewardedAdsHook, ADestroyedHookIsNoLongerTheOffer) {
  startWithOffer();
  ASSERT_EQ(ShowRewardedAd::instance, offer);
  engine.destroy(*offer);
  frames(1);
  EXPECT_EQ(ShowRewardedAd::instance, nullptr);
}

// A stored balance with no room for the reward would overflow: it is logged and left alone.
TEST_F(ShowRewardedAdsHook, ABalanceWithNoRoomForTheRewardIsLeftAsItIs) {
  const int nearlyFull = std::numeric_limits<int>::max() - 999;
  settings->setInt(keys::Score, nearlyFull);
  startWithOffer();
  offer->RewardType = "coins";
  offer->GiveUserReWard();
  EXPECT_EQ(score(), nearlyFull);
  EXPECT_EQ(log.count("has no room for the reward"), 1u);
}

TEST_F(ShowRewardedAdsHook, TheNormalTiersAdIsShownAndItsCloseReloadsFromTheTop) {
  startWithOffer([](AdsManager& m) { m.Ecpm = tiers(true, false, true); });
  fill(Format::Rewarded, kHigh, false);
  frames(kFallbackFrames);
  EXPECT_EQ(requests(Format::Rewarded, kNormal), 0);
  frames(1);
  ASSERT_EQ(requests(Format::Rewarded, kNormal), 1);  // medium off: straight to normal
  fill(Format::Rewarded, kNormal, true);
  EXPECT_TRUE(log.contains("Handle Rewarded Ad Loaded event received Normal Prices"));
  offer->ShowAd("coins");
  EXPECT_EQ(shows(Format::Rewarded, kNormal), 1);
  ASSERT_TRUE(sdk->closeShown());  // closed before the reward: nothing paid
  EXPECT_EQ(log.count("Handle Ad OnAdClosed event received"), 1u);
  frames(1 + kReloadFrames);
  EXPECT_EQ(requests(Format::Rewarded, kHigh), 2);
  EXPECT_EQ(score(), 0);
}

// A second rewarded interstitial that finishes loading while the first is on show takes the slot;
// the first stays alive to the end of its show and pays its reward.
TEST_F(ShowRewardedAdsHook, ARewardedInterstitialOnShowOutlivesANewerOneTakingItsSlot) {
  startWithOffer();
  failEveryRewardedTier();  // the first rewarded interstitial is requested
  offer->ShowAd("coins");   // nothing held: a second chain starts from the top
  failEveryRewardedTier();  // ... and ends in a second request
  ASSERT_EQ(requests(Format::RewardedInterstitial, kNormal), 2);
  fill(Format::RewardedInterstitial, kNormal, true);
  frames(1);
  // Not held here: the test must not keep it alive for the game.
  const platform::RewardedInterstitialAd* first = manager->rewardedInterstitialAd.get();
  ASSERT_NE(first, nullptr);
  offer->ShowAd("coins");
  ASSERT_EQ(shows(Format::RewardedInterstitial, kNormal), 1);

  fill(Format::RewardedInterstitial, kNormal, true);  // the second arrives mid-show
  frames(1);
  const platform::RewardedInterstitialAd* second = manager->rewardedInterstitialAd.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(sdk->fullScreenAdShowing());
  ASSERT_TRUE(sdk->rewardShown());
  frames(1);
  EXPECT_EQ(score(), 1000);
  ASSERT_TRUE(sdk->closeShown());  // dismissed: the newer ad keeps the slot, a reload follows
  frames(1);
  EXPECT_EQ(manager->rewardedInterstitialAd.get(), second);
  const int highLoads = requests(Format::Rewarded, kHigh);
  frames(kReloadFrames);
  EXPECT_EQ(requests(Format::Rewarded, kHigh), highLoads + 1);

  // The newer one is shown by the next press and pays as well.
  offer->ShowAd("coins");
  EXPECT_EQ(shows(Format::RewardedInterstitial, kNormal), 2);
  ASSERT_TRUE(sdk->rewardShown());
  frames(1);
  EXPECT_EQ(score(), 2000);
}

// The reload a second after a rewarded interstitial's dismissal finds the high tier's ad on
// show: it leaves that ad alone (its reward still pays) and the ad's own close replaces it.
TEST_F(ShowRewardedAdsHook, TheReloadAfterADismissalLeavesARewardedAdOnShowAlone) {
  startWithOffer();
  failEveryRewardedTier();
  offer->ShowAd("coins");  // nothing held yet: a high load starts
  fill(Format::RewardedInterstitial, kNormal, true);
  frames(1);
  offer->ShowAd("coins");  // the high ad is still loading: the rewarded interstitial shows
  ASSERT_EQ(shows(Format::RewardedInterstitial, kNormal), 1);
  fill(Format::Rewarded, kHigh, true);  // arrives while the interstitial is up
  ASSERT_TRUE(sdk->closeShown());       // dismissed without a reward: reload in a second
  frames(1);
  const int highLoads = requests(Format::Rewarded, kHigh);

  offer->ShowAd("coins");  // within that second
  ASSERT_EQ(shows(Format::Rewarded, kHigh), 1);
  frames(kReloadFrames + 5);  // the reload runs while the ad is watched
  EXPECT_EQ(requests(Format::Rewarded, kHigh), highLoads);
  EXPECT_TRUE(sdk->fullScreenAdShowing());
  ASSERT_TRUE(sdk->rewardShown());
  frames(1);
  EXPECT_EQ(score(), 1000);

  ASSERT_TRUE(sdk->closeShown());
  frames(1 + kReloadFrames);  // the close brings the replacement
  EXPECT_EQ(requests(Format::Rewarded, kHigh), highLoads + 1);
  fill(Format::Rewarded, kHigh, true);
  offer->ShowAd("coins");
  EXPECT_EQ(shows(Format::Rewarded, kHigh), 2);
  ASSERT_TRUE(sdk->rewardShown());
  frames(1);
  EXPECT_EQ(score(), 2000);
}

}  // namespace
}  // namespace vondra::ads_test
