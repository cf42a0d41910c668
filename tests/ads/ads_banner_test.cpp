// Banners and medium rectangles: places and sizes, the tier chain (no delay), hiding, and the
// medium rectangle that loads hidden and shows once.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ads_test_scene.h"

namespace vondra::ads_test {
namespace {

using platform::AdPosition;
using platform::AdSize;

// Drives the ad manager's banners and medium rectangles against a scripted SDK and checks what was
// requested, where it was placed and what is visible. A test starts the scene, answers a pending
// request through fill, and runs frames, because a failed load hands over to the next tier on the
// main loop. Tiers are tried from high through medium to normal, skipping those switched off. A
// banner shows itself once loaded, while a medium rectangle stays hidden until a show call and
// requests its successor when hidden again. Request counts are cumulative, so they include the
// load made at start.
class AdsManagerBanner : public AdsScene {};

struct BannerCase {
  const char* name;
  // An empty size marks a name the manager does not know; the test returns early for it, so the
  // position in such a row is never compared.
  std::optional<AdSize> size;  // none: nothing is requested
  AdPosition position;
};

class AdsManagerBannerPlaces : public AdsScene, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(AdsManagerBannerPlaces, ShowBanneradsRequestsTheNamedSizeAtTheNamedPlace) {
  const BannerCase c = GetParam();
  start();
  // Later counts build on this one: the start-up request makes 1, so a known name must bring the
  // total to 2.
  ASSERT_EQ(requests(Format::Banner, kHigh), 1);  // the start-up banner
  manager->ShowBannerads(c.name);
  if (!c.size) {
    // An unknown name must not fall back to some default banner, so the count stays at the
    // start-up request.
    EXPECT_EQ(requests(Format::Banner, kHigh), 1);
    return;
  }
  EXPECT_EQ(requests(Format::Banner, kHigh), 2);
  ASSERT_NE(manager->HighPricesBanner, nullptr);
  EXPECT_EQ(manager->HighPricesBanner->size(), *c.size);
  EXPECT_EQ(manager->HighPricesBanner->position(), c.position);
  // Size and place are also remembered in the manager, because a lower tier requested after a
  // failure takes them from there and not from a new call.
  EXPECT_EQ(manager->BannerTempSize, *c.size);
  EXPECT_EQ(manager->BannerTemppos, c.position);
}

// The size of the start-up banner as well as of the two adaptive names, so the tier chain test
// below can compare against it too.
const AdSize kAdaptive = AdSize::landscapeAnchoredAdaptive(AdSize::kFullWidth);

// Two rows are easy to misread: AdaptiveBottom lands at BottomLeft, not Bottom, and topright is
// unknown because names are matched with their case. Top shows that the beginning of a known name
// is not enough.
INSTANTIATE_TEST_SUITE_P(
    Names, AdsManagerBannerPlaces,
    ::testing::Values(BannerCase{"TopSmartBanner", AdSize::smartBanner(), AdPosition::Top},
                      BannerCase{"BottomSmartBanner", AdSize::smartBanner(), AdPosition::Bottom},
                      BannerCase{"TopCenter", AdSize::banner(), AdPosition::Top},
                      BannerCase{"TopRight", AdSize{320, 50}, AdPosition::TopRight},
                      BannerCase{"TopLeft", AdSize::banner(), AdPosition::TopLeft},
                      BannerCase{"BottomCenter", AdSize::banner(), AdPosition::Bottom},
                      BannerCase{"BottomRight", AdSize::banner(), AdPosition::BottomRight},
                      BannerCase{"BottomLeft", AdSize::banner(), AdPosition::BottomLeft},
                      BannerCase{"AdaptiveTop", kAdaptive, AdPosition::Top},
                      BannerCase{"AdaptiveBottom", kAdaptive, AdPosition::BottomLeft},
                      BannerCase{"topright", std::nullopt, AdPosition::Top},
                      BannerCase{"Top", std::nullopt, AdPosition::Top},
                      BannerCase{"", std::nullopt, AdPosition::Top}),
    [](const auto& info) {
      // Google Test needs a non-empty suffix for a parameterized test, so a row whose name has no
      // characters gets a word of its own.
      return info.param.name[0] == '\0' ? std::string("Empty") : std::string(info.param.name);
    });

TEST_F(AdsManagerBanner, AFailedTierRequestsTheNextAtOnceWithTheRememberedSizeAndPlace) {
  start();
  fill(Format::Banner, kHigh, false);
  EXPECT_TRUE(log.contains("Banner HandleAd Failed event received High Prices"));
  EXPECT_EQ(requests(Format::Banner, kMedium), 0);  // handed over on the main loop
  // One frame is enough for the handover; banners have no further wait between tiers, unlike
  // interstitials.
  frames(1);
  EXPECT_EQ(requests(Format::Banner, kMedium), 1);
  ASSERT_NE(manager->MediumPricesBanner, nullptr);
  // Nothing passed these values to the medium tier here: they are the ones remembered from the
  // start-up request, a full-width adaptive banner at the top.
  EXPECT_EQ(manager->MediumPricesBanner->size(), kAdaptive);
  EXPECT_EQ(manager->MediumPricesBanner->position(), AdPosition::Top);
  fill(Format::Banner, kMedium, false);
  EXPECT_TRUE(log.contains("Banner HandleAd Failed event received Medium Prices"));
  frames(1);
  EXPECT_EQ(requests(Format::Banner, kNormal), 1);
  fill(Format::Banner, kNormal, true);
  EXPECT_TRUE(log.contains("Banner HandleAdLoaded event received Normal Prices"));
  EXPECT_TRUE(visible(Format::Banner, kNormal));  // shows itself when it loads
}

TEST_F(AdsManagerBanner, WithTheMediumTierOffAFailedHighGoesToNormal) {
  // The three flags stand for high, medium and normal in that order, and are set before the
  // start-up load reads them.
  start([](AdsManager& m) { m.Ecpm = tiers(true, false, true); });
  fill(Format::Banner, kHigh, false);
  frames(1);
  EXPECT_EQ(requests(Format::Banner, kMedium), 0);
  EXPECT_EQ(requests(Format::Banner, kNormal), 1);
  fill(Format::Banner, kNormal, false);
  EXPECT_TRUE(log.contains("Banner HandleAd Failed event received Normal Prices"));
  // Sixty frames are a second of game time, enough for a retry on a short delay to show up in the
  // count below.
  frames(60);
  EXPECT_EQ(sdk->totalRequests(Format::Banner), 2);  // the chain ends: no banner
}

TEST_F(AdsManagerBanner, EveryShowRequestsAnewFromTheTopAndReplacesOnlyThatTiersView) {
  start();
  fill(Format::Banner, kHigh, false);
  frames(1);
  fill(Format::Banner, kMedium, true);
  EXPECT_TRUE(log.contains("Banner HandleAdLoaded event received Medium Prices"));
  ASSERT_TRUE(visible(Format::Banner, kMedium));
  manager->ShowBannerads("TopRight");
  // The medium banner on screen does not shorten the chain: the new show begins at high again,
  // giving the start-up request plus this one.
  EXPECT_EQ(requests(Format::Banner, kHigh), 2);
  fill(Format::Banner, kHigh, true);
  EXPECT_TRUE(log.contains("Banner HandleAdLoaded event received High Prices"));
  EXPECT_TRUE(visible(Format::Banner, kHigh));
  EXPECT_TRUE(visible(Format::Banner, kMedium));  // other tiers keep their state

  manager->ShowBannerads("TopLeft");  // the loaded high banner is destroyed for the new one
  // The replacement has been requested but not filled, so the high tier has nothing on screen at
  // this point.
  EXPECT_FALSE(visible(Format::Banner, kHigh));
  manager->HideBannerAd();
  EXPECT_FALSE(visible(Format::Banner, kMedium));
  EXPECT_NE(manager->MediumPricesBanner, nullptr);  // hidden, not gone
}

TEST_F(AdsManagerBanner, BannersSwitchedOffAreNeverRequested) {
  // Switched off before start, so the expected total of 0 covers the start-up banner as well as
  // the two direct calls below.
  start([](AdsManager& m) { m.adUnits.bannerIds.IsShowBanner = false; });
  manager->ShowBannerads("TopRight");
  manager->LoadBanner(AdSize::banner(), AdPosition::Top);
  EXPECT_EQ(sdk->totalRequests(Format::Banner), 0);
}

TEST_F(AdsManagerBanner, DestroyBannerAdTakesEveryViewDownAndKeepsTheSlots) {
  start();
  fill(Format::Banner, kHigh, true);
  manager->DestroyBannerAd();
  EXPECT_FALSE(visible(Format::Banner, kHigh));
  // A slot that is not null therefore says nothing about whether its banner is still on screen.
  EXPECT_NE(manager->HighPricesBanner, nullptr);
}

class AdsManagerMediumRectangle : public AdsScene {};

TEST_F(AdsManagerMediumRectangle, LoadsHiddenAndShowsOnceUntilHidden) {
  start();
  fill(Format::MediumRectangle, kHigh, true);
  EXPECT_TRUE(log.contains(" High PricesMedium Banner Loaded"));
  EXPECT_FALSE(visible(Format::MediumRectangle, kHigh));
  EXPECT_FALSE(manager->IsLoadHighMediumRectangle);  // set on the main loop
  frames(1);
  EXPECT_TRUE(manager->IsLoadHighMediumRectangle);
  manager->ShowMediumRectangleads();
  // The second call finds the rectangle already displayed and must not show it again, which is why
  // the show count below is 1 and not 2.
  manager->ShowMediumRectangleads();
  EXPECT_TRUE(visible(Format::MediumRectangle, kHigh));
  EXPECT_EQ(shows(Format::MediumRectangle, kHigh), 1);
  EXPECT_TRUE(manager->IsDisPlayMediumRectangle);

  manager->HideMediumRectangleAd();
  EXPECT_FALSE(visible(Format::MediumRectangle, kHigh));
  EXPECT_FALSE(manager->IsDisPlayMediumRectangle);
  // Hiding requests a replacement straight away: one request from start and one from this call.
  EXPECT_EQ(requests(Format::MediumRectangle, kHigh), 2);  // its successor, hidden
  EXPECT_TRUE(manager->IsLoadHighMediumRectangle);         // flags stay
  fill(Format::MediumRectangle, kHigh, true);
  EXPECT_FALSE(visible(Format::MediumRectangle, kHigh));
}

TEST_F(AdsManagerMediumRectangle, WithHighOffAFailedMediumLoadsTheNormalOneAtOnceAndShowsIt) {
  start([](AdsManager& m) { m.Ecpm = tiers(false, true, true); });
  // With high off, the start-up load goes directly to medium, so that is the request waiting to be
  // answered.
  fill(Format::MediumRectangle, kMedium, false, "Timeout");
  EXPECT_TRUE(log.contains("MediumBannerLoadError: Timeout"));
  frames(1);
  EXPECT_EQ(requests(Format::MediumRectangle, kNormal), 1);
  fill(Format::MediumRectangle, kNormal, true);
  EXPECT_EQ(log.count("MediumBanner:Loaded"), 1u);
  // The loaded flag is set on the main loop, so it can only be checked after a frame.
  frames(1);
  EXPECT_FALSE(visible(Format::MediumRectangle, kNormal));
  EXPECT_TRUE(manager->IsLoadNormalMediumRectangle);
  // Only the tier that filled gets its flag; this is how the show call below finds the normal
  // rectangle.
  EXPECT_FALSE(manager->IsLoadMediumMediumRectangle);
  manager->ShowMediumRectangleads();
  EXPECT_TRUE(visible(Format::MediumRectangle, kNormal));
}

TEST_F(AdsManagerMediumRectangle, AFailedHighGoesToMediumAndAFailedNormalEndsTheChain) {
  start();
  fill(Format::MediumRectangle, kHigh, false, "No fill");
  EXPECT_TRUE(log.contains("MediumBannerLoadError: No fill"));
  frames(1);
  fill(Format::MediumRectangle, kMedium, false);
  frames(1);
  ASSERT_EQ(requests(Format::MediumRectangle, kNormal), 1);
  // The last tier keeps the size and place of the first request, although two failures lie between
  // them.
  EXPECT_EQ(manager->NormalPricesMediumRectangle->size(), AdSize::mediumRectangle());
  EXPECT_EQ(manager->NormalPricesMediumRectangle->position(), AdPosition::TopLeft);
  fill(Format::MediumRectangle, kNormal, false);
  frames(60);
  // One request for high, medium and normal each, and no return to the top after the last failure.
  EXPECT_EQ(sdk->totalRequests(Format::MediumRectangle), 3);
  manager->ShowMediumRectangleads();  // nothing loaded: nothing shown and no load started
  EXPECT_EQ(sdk->totalShows(Format::MediumRectangle), 0);
  EXPECT_EQ(sdk->totalRequests(Format::MediumRectangle), 3);
}

TEST_F(AdsManagerMediumRectangle, HidingWhileSwitchedOffHidesEveryViewAndRequestsNothing) {
  start();
  fill(Format::MediumRectangle, kHigh, true);
  frames(1);
  manager->ShowMediumRectangleads();
  ASSERT_TRUE(visible(Format::MediumRectangle, kHigh));
  // Switching off while a rectangle is up separates the two halves of the hide call: the view
  // still goes, but no successor is requested, so the total stays at 1.
  manager->adUnits.mediumRectangleIds.IsShowMediumRectangleAds = false;
  manager->HideMediumRectangleAd();
  EXPECT_FALSE(visible(Format::MediumRectangle, kHigh));
  EXPECT_EQ(sdk->totalRequests(Format::MediumRectangle), 1);
  manager->DestroyMediumRectangleAd();  // does nothing while switched off
  manager->adUnits.mediumRectangleIds.IsShowMediumRectangleAds = true;
  manager->ShowMediumRectangleads();
  // Two things must hold for this: the destroy call left the view alone, and the earlier hide
  // cleared the displayed state, which would otherwise block a second show.
  EXPECT_TRUE(visible(Format::MediumRectangle, kHigh));
}

TEST_F(AdsManagerMediumRectangle, PlacesFollowTheSceneSettingAndOtherValuesCentre) {
  // The last row casts a number that none of the four named places is expected to cover, to reach
  // the fallback to the centre.
  const std::pair<MediumAdsPosition, AdPosition> cases[] = {
      {MediumAdsPosition::TopLeft, AdPosition::TopLeft},
      {MediumAdsPosition::TopRight, AdPosition::TopRight},
      {MediumAdsPosition::BottomLeft, AdPosition::BottomLeft},
      {MediumAdsPosition::BottomRight, AdPosition::BottomRight},
      {static_cast<MediumAdsPosition>(7), AdPosition::Center},
  };
  start();
  for (const auto& [setting, place] : cases) {
    manager->adUnits.mediumRectangleIds.MediumRectanglePosition = setting;
    // The setting is read anew by this load, so changing it between rounds moves the next
    // rectangle without a restart.
    manager->LoadMediumRectangle();
    ASSERT_NE(manager->HighPricesMediumRectangle, nullptr);
    EXPECT_EQ(manager->HighPricesMediumRectangle->position(), place) << static_cast<int>(setting);
    EXPECT_EQ(manager->MediumRectangleTemppos, place);
  }
}

// A loaded flag without a view cannot come from the SDK; the show skips it with a line.
TEST_F(AdsManagerMediumRectangle, ALoadedFlagWithoutAViewIsLoggedAndShowsNothing) {
  // Starting with rectangles off keeps the slot empty; the switch is then turned on so that the
  // show call gets past it, and the flag is set by hand.
  start([](AdsManager& m) { m.adUnits.mediumRectangleIds.IsShowMediumRectangleAds = false; });
  manager->adUnits.mediumRectangleIds.IsShowMediumRectangleAds = true;
  manager->IsLoadHighMediumRectangle = true;
  manager->ShowMediumRectangleads();
  EXPECT_EQ(log.count("HighPricesMediumRectangle is marked loaded but holds no view"), 1u);
  EXPECT_FALSE(manager->IsDisPlayMediumRectangle);
}

}  // namespace
}  // namespace vondra::ads_test
