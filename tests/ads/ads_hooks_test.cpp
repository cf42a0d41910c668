// The hook components on panels: interstitial on appearance, the medium rectangle in the
// banner's place, panel banners, and gathering ad stand-ins under a canvas.

#include <gtest/gtest.h>

#include <string>

#include "ads/big_banner.h"
#include "ads/get_all_objects_in_hierarchy.h"
#include "ads/laoding_ad.h"
#include "ads/show_banner_ads.h"
#include "ads/show_interstitial_ad.h"
#include "ads/show_medium_rectangle.h"
#include "ads/show_rewarded_ad.h"
#include "ads_test_scene.h"

namespace vondra::ads_test {
namespace {

using platform::AdPosition;
using platform::AdSize;
using platform::GameObject;

// Checks the small components that tie ads to a panel: activating the panel asks the ad manager
// for an ad, and deactivating it may hide that ad or bring another. The panel is built hidden next
// to the manager, and each test fills the requests it needs before toggling it. The effects are
// read from the scripted SDK's counts and visibility, not from the hooks. Counts include the
// manager's own start-up loads, so the first request caused by a hook usually makes 2. The last
// fixture covers a component that moves objects under a canvas after a delay.
class AdsHooks : public AdsScene {
 protected:
  // A hidden panel carrying hook T, in the manager's scene.
  template <class T>
  T& startWithPanel(const Configure& configure = {}) {
    start(configure, [this](platform::Scene& scene) {
      panel = &scene.createObject("Panel");
      panel->addComponent<T>();
      // Hidden before the scene builder returns, so that the first appearance a test counts is the
      // one it causes itself.
      panel->setActive(false);
    });
    return *panel->getComponent<T>();
  }
  GameObject* panel = nullptr;
};

TEST_F(AdsHooks, ShowInterstitialAdAsksForAnInterstitialEachTimeThePanelAppears) {
  auto& hook = startWithPanel<Show_InterstitialAd>();
  // The hook reads this when the panel appears, so it can still be set after start while the panel
  // is hidden.
  hook.ShowLoading = true;
  fill(Format::Interstitial, kHigh, true);
  panel->setActive(true);
  EXPECT_EQ(shows(Format::Interstitial, kHigh), 1);
  panel->setActive(false);
  panel->setActive(true);  // nothing loaded now: a load instead
  EXPECT_EQ(shows(Format::Interstitial, kHigh), 1);
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 2);
}

TEST_F(AdsHooks, ShowInterstitialAdWithoutShowLoadingAsksNothing) {
  startWithPanel<Show_InterstitialAd>();
  fill(Format::Interstitial, kHigh, true);
  panel->setActive(true);
  EXPECT_EQ(sdk->totalShows(Format::Interstitial), 0);
  // The single request is the manager's start-up load; the appearance added neither a show nor a
  // load.
  EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 1);
}

// LaodingAd and bigbanner behave alike.
template <class Hook>
class AdsHooksMediumRectanglePanel : public AdsHooks {};
using PanelHooks = ::testing::Types<LaodingAd, bigbanner>;
TYPED_TEST_SUITE(AdsHooksMediumRectanglePanel, PanelHooks);

// The base class depends on the type parameter, so inherited members are reached through this, and
// the member template needs the template keyword.
TYPED_TEST(AdsHooksMediumRectanglePanel,
           EachAppearanceShowsTheRectangleOnceAndEachExitBringsABanner) {
  this->template startWithPanel<TypeParam>();
  // Without a banner on screen first, the later check that the rectangle takes its place would
  // pass for nothing.
  this->fill(Format::Banner, kHigh, true);
  for (int appearance = 1; appearance <= 2; ++appearance) {
    SCOPED_TRACE(appearance);
    // The first round answers the start-up request, the second the successor requested when the
    // panel closed.
    this->fill(Format::MediumRectangle, kHigh, true);
    // Lets the main loop set the loaded flag; otherwise the first appearance would find no
    // rectangle to show.
    this->frames(1);
    this->panel->setActive(true);
    EXPECT_TRUE(this->visible(Format::MediumRectangle, kHigh));
    EXPECT_EQ(this->shows(Format::MediumRectangle, kHigh), appearance);
    EXPECT_FALSE(this->visible(Format::Banner, kHigh));  // the rectangle takes its place

    this->panel->setActive(false);
    EXPECT_FALSE(this->visible(Format::MediumRectangle, kHigh));
    // One request from start plus one for each exit so far: 2 after the first round, 3 after the
    // second.
    EXPECT_EQ(this->requests(Format::MediumRectangle, kHigh), appearance + 1);
    EXPECT_EQ(this->requests(Format::Banner, kHigh), appearance + 1);
    // A standard banner at the top right, whatever the start-up banner's place.
    EXPECT_EQ(this->manager->HighPricesBanner->size(), AdSize::banner());
    EXPECT_EQ(this->manager->HighPricesBanner->position(), AdPosition::TopRight);
    // Also prepares the next round, which needs a visible banner for the rectangle to replace.
    this->fill(Format::Banner, kHigh, true);
    EXPECT_TRUE(this->visible(Format::Banner, kHigh));
  }
}

TEST_F(AdsHooks, ShowBannerAdsRequestsItsOwnPlaceAndHidesOnExitWhenAsked) {
  auto& hook = startWithPanel<ShowBannerAds>();
  // Set while the panel is hidden, because the banner is requested at the moment the panel
  // appears.
  hook._BannerPosition = BannerPosition::BottomRight;
  hook.HideAds = true;
  panel->setActive(true);
  EXPECT_EQ(requests(Format::Banner, kHigh), 2);
  EXPECT_EQ(manager->HighPricesBanner->position(), AdPosition::BottomRight);
  fill(Format::Banner, kHigh, true);
  ASSERT_TRUE(visible(Format::Banner, kHigh));
  panel->setActive(false);
  EXPECT_FALSE(visible(Format::Banner, kHigh));
}

TEST_F(AdsHooks, ShowBannerAdsKeepsTheBannerWithoutHideAdsAndAsksNothingWithBannersOff) {
  auto& hook = startWithPanel<ShowBannerAds>();
  panel->setActive(true);
  fill(Format::Banner, kHigh, true);
  // HideAds was left at its default here, so leaving the panel must not touch the banner.
  panel->setActive(false);
  EXPECT_TRUE(visible(Format::Banner, kHigh));
  manager->adUnits.bannerIds.IsShowBanner = false;
  hook.ShowBanner();
  // The start-up request and the one from the appearance; the direct call with banners off adds
  // nothing.
  EXPECT_EQ(requests(Format::Banner, kHigh), 2);
}

TEST_F(AdsHooks, ShowMediumRectangleShowsWhileThePanelIsUpAndLeavesTheBanner) {
  startWithPanel<ShowMediumRectangle>();
  fill(Format::MediumRectangle, kHigh, true);
  fill(Format::Banner, kHigh, true);
  frames(1);
  panel->setActive(true);
  EXPECT_TRUE(visible(Format::MediumRectangle, kHigh));
  EXPECT_TRUE(visible(Format::Banner, kHigh));
  panel->setActive(false);
  EXPECT_FALSE(visible(Format::MediumRectangle, kHigh));
  EXPECT_EQ(requests(Format::MediumRectangle, kHigh), 2);
  // Still only the start-up request: unlike the two hooks tested above, this one neither hides the
  // banner nor asks for a new one on exit.
  EXPECT_EQ(requests(Format::Banner, kHigh), 1);
}

TEST_F(AdsHooks, WithoutAManagerTheHooksDoNothing) {
  // Loads a scene directly instead of calling start, which would bring a manager. The panel is
  // active from the beginning, so both its appearance and its exit run without one.
  engine.loadSceneNow("Bare", [](platform::Scene& scene) {
    GameObject& bare = scene.createObject("Panel");
    // Switched on, like HideAds below, so that the hooks reach the code that would use the manager
    // and do not return early on their settings.
    bare.addComponent<Show_InterstitialAd>().ShowLoading = true;
    bare.addComponent<LaodingAd>();
    bare.addComponent<bigbanner>();
    bare.addComponent<ShowBannerAds>().HideAds = true;
    bare.addComponent<ShowMediumRectangle>();
    bare.addComponent<ShowRewardedAd>();
  });
  ASSERT_EQ(AdsManager::Instance, nullptr);
  frames(1);
  engine.find("Panel")->getComponent<ShowRewardedAd>()->ShowAd("coins");
  engine.find("Panel")->setActive(false);
  frames(1);
  for (Format format : {Format::Interstitial, Format::Banner, Format::MediumRectangle,
                        Format::Rewarded, Format::RewardedInterstitial})
    EXPECT_EQ(sdk->totalRequests(format), 0);
  EXPECT_EQ(log.count("error"), 0u);
}

// Builds one object for each outcome of the gathering: an active one with a matching name, an
// inactive one, and one whose name differs in case. All three begin under Hud, so a changed parent
// shows a move.
class AdsHooksGather : public AdsScene {
 protected:
  void startGathering(bool withCanvas) {
    start({}, [&](platform::Scene& scene) {
      canvas = &scene.createObject("Canvas");
      hud = &scene.createObject("Hud");
      banner = &scene.createObject("TOP_BANNER_SLOT", hud);
      rectangle = &scene.createObject("MEDIUM_RECTANGLE", hud);
      rectangle->setActive(false);
      lowercase = &scene.createObject("Banner", hud);
      auto& gather = scene.createObject("Gather").addComponent<GetAllObjectsInHierarchy>();
      if (withCanvas) gather.Canvas = canvas;
    });
  }
  GameObject* canvas = nullptr;
  GameObject* hud = nullptr;
  GameObject* banner = nullptr;
  GameObject* rectangle = nullptr;
  GameObject* lowercase = nullptr;
};

TEST_F(AdsHooksGather, TwoSecondsAfterStartActiveAdObjectsMoveUnderTheCanvas) {
  startGathering(true);  // started in the first frame
  // Two seconds are 120 frames at 60 per second, so nothing may have moved after 119, and the next
  // frame does it.
  frames(119);
  EXPECT_EQ(banner->parent(), hud);
  frames(1);
  EXPECT_EQ(banner->parent(), canvas);
  EXPECT_EQ(rectangle->parent(), hud);  // inactive at that moment
  EXPECT_EQ(lowercase->parent(), hud);  // names compare case-sensitively
  // Gathering must leave the manager alone: it stays at the root of the persistent scene, where it
  // outlives scene loads.
  EXPECT_EQ(&manager->gameObject().scene(), &engine.persistentScene());
  EXPECT_EQ(manager->gameObject().parent(), nullptr);
}

TEST_F(AdsHooksGather, WithoutACanvasItSaysSoAndMovesNothing) {
  startGathering(false);
  // The full two seconds pass, so the unchanged parent is not merely a check made too early.
  frames(120);
  EXPECT_EQ(banner->parent(), hud);
  EXPECT_EQ(log.count("GetAllObjectsInHierarchy: Canvas is not set"), 1u);
}

}  // namespace
}  // namespace vondra::ads_test
