// Interstitials: the tier chain, its delays, showing and the reload after a close.

#include <gtest/gtest.h>

#include "ads_test_scene.h"
#include "support/case_name.h"

namespace vondra::ads_test {
namespace {

// Checks how interstitials are loaded, shown and replaced across the high, medium and normal
// tiers. A failed load is handed to the main loop and, after a short wait, followed by a request
// to the next tier in use; after the last one the chain stops. A show call displays a loaded ad
// or, if there is none, starts a new load from the top without remembering the wish to show.
// Closing a shown ad starts such a load after a longer wait. The tests step frame by frame to both
// sides of these waits.
class AdsManagerInterstitial : public AdsScene {};

// At 60 frames per second 0.2 seconds are 12 frames; with the frame that hands over, the next
// request appears in the 13th frame after a failure.
constexpr int kFallbackFrames = 12;  // 0.2 s at 60 fps, counted from the frame that hands over
// Counted the same way: nothing in the first 60 frames after a close, the request in the 61st.
constexpr int kReloadFrames = 60;    // 1 s

struct FallbackCase {
  bool medium;
  bool normal;
  int expectedTier;  // -1: nothing more is requested
};

class AdsManagerInterstitialFallback : public AdsScene,
                                       public ::testing::WithParamInterface<FallbackCase> {};

// The fallback looks at the lower tiers' flags: with the medium tier off, straight to normal.
TEST_P(AdsManagerInterstitialFallback, AFailedHighLoadRequestsTheNextTierInUseAfterAFifthSecond) {
  const FallbackCase c = GetParam();
  start([&](AdsManager& m) { m.Ecpm = tiers(true, c.medium, c.normal); });
  fill(Format::Interstitial, kHigh, false);
  EXPECT_TRUE(log.contains("Handle Interstitial Ad Loaded Failed received High Prices"));
  frames(kFallbackFrames);
  EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 1);
  // The 13th frame: one to hand the failure over and twelve of waiting.
  frames(1);
  if (c.expectedTier < 0) {
    // With both lower tiers off, another second is allowed to pass so that a late request would
    // still be caught.
    frames(60);
    EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 1);
  } else {
    EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 2);
    // The total above proves that exactly one request was added; this proves it went to the right
    // tier.
    EXPECT_EQ(requests(Format::Interstitial, c.expectedTier), 1);
  }
}

// All four settings of the two lower flags: medium is chosen whenever it is on, normal only when
// medium is off, and nothing when both are off.
INSTANTIATE_TEST_SUITE_P(
    LowerTiers, AdsManagerInterstitialFallback,
    ::testing::Values(FallbackCase{true, true, kMedium}, FallbackCase{true, false, kMedium},
                      FallbackCase{false, true, kNormal}, FallbackCase{false, false, -1}),
    [](const auto& info) {
      return vondra::test::caseName(info.param.medium ? "medium_on" : "medium_off",
                                    info.param.normal ? "normal_on" : "normal_off");
    });

TEST_F(AdsManagerInterstitial, TheChainRunsDownToNormalAndEndsThere) {
  start();
  fill(Format::Interstitial, kHigh, false);
  frames(1 + kFallbackFrames);
  fill(Format::Interstitial, kMedium, false);
  EXPECT_TRUE(log.contains("Handle Ad Failed event received Medium Prices"));
  // The second step waits as long as the first: still nothing after 12 frames, the request one
  // frame later.
  frames(kFallbackFrames);
  EXPECT_EQ(requests(Format::Interstitial, kNormal), 0);
  frames(1);
  EXPECT_EQ(requests(Format::Interstitial, kNormal), 1);
  fill(Format::Interstitial, kNormal, false);
  frames(300);
  // One request per tier; five seconds after the last failure the manager has not begun again.
  EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 3);
}

TEST_F(AdsManagerInterstitial, OnlyNormalOnAndFailedWaitsForTheNextShowRequestWhichShowsNothing) {
  start([](AdsManager& m) { m.Ecpm = tiers(false, false, true); });
  EXPECT_EQ(requests(Format::Interstitial, kNormal), 1);
  fill(Format::Interstitial, kNormal, false);
  frames(300);
  EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 1);
  // With nothing loaded, the call turns into a load, which is the only way out of an ended chain
  // here: the count goes from 1 to 2.
  manager->ShowInterstitialAd();
  EXPECT_EQ(sdk->totalShows(Format::Interstitial), 0);
  EXPECT_EQ(requests(Format::Interstitial, kNormal), 2);
}

TEST_F(AdsManagerInterstitial, ShowsTheHighestLoadedTierAndReloadsFromTheTopASecondAfterClose) {
  start();
  fill(Format::Interstitial, kHigh, false);
  frames(1 + kFallbackFrames);
  fill(Format::Interstitial, kMedium, true);
  EXPECT_TRUE(log.contains("Handle Interstitial Ad Loaded event received Medium Prices"));
  manager->ShowInterstitialAd();
  EXPECT_EQ(shows(Format::Interstitial, kMedium), 1);
  EXPECT_EQ(shows(Format::Interstitial, kHigh), 0);
  manager->ShowInterstitialAd();  // a shown ad no longer reports loaded: this one loads instead
  EXPECT_EQ(shows(Format::Interstitial, kMedium), 1);
  // The start-up load and the one made by the second show call, which starts at high although
  // medium was the tier last shown.
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 2);

  // Asserted because the frame counts below mean something only if an ad was really on screen to
  // be closed.
  ASSERT_TRUE(sdk->closeShown());
  EXPECT_TRUE(log.contains("Handle Ad Closed event received "));
  frames(kReloadFrames);
  // Exactly at the end of the wait nothing has happened yet; the next frame raises the count to 3.
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 2);
  frames(1);
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 3);
  EXPECT_EQ(requests(Format::Interstitial, kMedium), 1);
  EXPECT_NE(manager->MediumPricesinterstitialAd, nullptr);  // the closed ad stays in its slot
}

TEST_F(AdsManagerInterstitial, AShowRequestWithNothingLoadedIsNotRemembered) {
  start();
  manager->ShowInterstitialAd();  // the start-up load is still pending: it is replaced
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 2);
  // Two requests were made but only one is pending, so a single fill answers the newer one and the
  // old load cannot report later.
  EXPECT_EQ(sdk->pendingLoads(Format::Interstitial, unit(Format::Interstitial, kHigh)), 1u);
  fill(Format::Interstitial, kHigh, true);
  EXPECT_TRUE(log.contains("Handle Interstitial Ad Loaded event received High Prices"));
  // Gives a remembered show request time to take effect; none may, and the ad waits for the
  // explicit call below.
  frames(5);
  EXPECT_EQ(sdk->totalShows(Format::Interstitial), 0);
  manager->ShowInterstitialAd();
  EXPECT_EQ(shows(Format::Interstitial, kHigh), 1);
}

TEST_F(AdsManagerInterstitial, ANormalTierAdIsShownAndItsCloseReloadsFromTheTop) {
  start([](AdsManager& m) { m.Ecpm = tiers(true, false, true); });
  fill(Format::Interstitial, kHigh, false);
  frames(1 + kFallbackFrames);
  fill(Format::Interstitial, kNormal, true);
  EXPECT_TRUE(log.contains("Handle Interstitial Ad Loaded event received Normal Prices"));
  manager->ShowInterstitialAd();
  EXPECT_EQ(shows(Format::Interstitial, kNormal), 1);
  ASSERT_TRUE(sdk->closeShown());
  frames(1 + kReloadFrames);
  // The start-up request and the reload: the chain returns to high, although high failed and
  // normal supplied the ad.
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 2);
}

struct SwitchedOffCase {
  const char* name;
  AdsEcpm ecpm;
  bool interstitialsOn;
};

class AdsManagerInterstitialOff : public AdsScene,
                                  public ::testing::WithParamInterface<SwitchedOffCase> {};

TEST_P(AdsManagerInterstitialOff, NoInterstitialIsEverRequestedOrShown) {
  const SwitchedOffCase c = GetParam();
  start([&](AdsManager& m) {
    // Both switches are set before start, so the zero totals below also cover the start-up load.
    m.Ecpm = c.ecpm;
    m.adUnits.interstitialIds.IsShowInterstitaleAds = c.interstitialsOn;
  });
  manager->ShowInterstitialAd();
  // Called directly as well, since the switches must hold for a load that does not come through a
  // show call.
  manager->LoadInterstitialAds();
  frames(120);
  manager->ShowInterstitialAd();
  EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 0);
  EXPECT_EQ(sdk->totalShows(Format::Interstitial), 0);
}

// Each row turns off one switch and leaves the other on, so either alone must be enough to stop
// the format.
INSTANTIATE_TEST_SUITE_P(
    Switches, AdsManagerInterstitialOff,
    ::testing::Values(SwitchedOffCase{"NoTierInUse", tiers(false, false, false), true},
                      SwitchedOffCase{"InterstitialsOff", tiers(true, true, true), false}),
    [](const auto& info) { return std::string(info.param.name); });

// With every tier off, nothing of any tiered format loads; rewarded work goes to the rewarded
// interstitial, which has no tiers.
TEST_F(AdsManagerInterstitial, EveryEcpmFlagOffLeavesOnlyTheRewardedInterstitial) {
  start([](AdsManager& m) { m.Ecpm = tiers(false, false, false); });
  frames(60);
  for (Format format :
       {Format::Interstitial, Format::Banner, Format::MediumRectangle, Format::Rewarded})
    EXPECT_EQ(sdk->totalRequests(format), 0) << static_cast<int>(format);
  // This format has a single unit, which is looked up under the normal tier.
  EXPECT_EQ(requests(Format::RewardedInterstitial, kNormal), 1);
}

TEST_F(AdsManagerInterstitial, DestroyedAdsAreNotShownAndTheirSlotsKeepThem) {
  start();
  fill(Format::Interstitial, kHigh, true);
  manager->DestroyInterstitialAd();
  EXPECT_NE(manager->HighPricesinterstitialAd, nullptr);
  // The slot still holds the destroyed ad, so the show call has to go by whether the ad is loaded,
  // not by whether the slot is filled.
  manager->ShowInterstitialAd();
  EXPECT_EQ(sdk->totalShows(Format::Interstitial), 0);
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 2);  // replaced by a new load
}

}  // namespace
}  // namespace vondra::ads_test
