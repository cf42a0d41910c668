/*
 * Checks a fake ads SDK whose outcomes the test decides step by step. A load stays pending until
 * fill() settles it, and a full-screen ad stays up until closeShown() or destroy(), with
 * rewardShown() paying in between. The ads' handlers write short strings into a Heard recorder,
 * and the tests compare the whole list, so an extra or missing event fails as surely as a wrong
 * one. Requests, shows and visibility are looked up by format and ad unit together.
 */
#include "platform/ads/scripted_ads_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace vondra::platform {
namespace {

using Format = ScriptedAdsSdk::Format;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the handlers heard, and on which thread. The handlers run on the SDK's thread; fill() and
// the other steering calls return only after them, so the test reads this without a lock (and
// ThreadSanitizer checks that claim).
struct Heard {
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  void operator()(std::string event) {
    events.push_back(std::move(event));
    threads.push_back(std::this_thread::get_id());
  }
  // Tells whether no event arrived on the calling thread, so it has to be called from the test's
  // own thread, not from a handler.
  bool allOffTheMainThread() const {
    for (const auto id : threads)
      if (id == std::this_thread::get_id()) return false;
    // With nothing recorded the answer is false, so a test whose handlers never ran cannot pass
    // this check.
    return !threads.empty();
  }
};

// Fits any ad type with these five handler members; here that is the interstitial and the rewarded
// ad. The lambdas keep a reference to `heard`, so it must live as long as the handlers can be
// called.
template <class Ad>
void listenToFullScreen(Ad& ad, Heard& heard) {
  ad.onAdLoaded = [&heard] { heard("loaded"); };
  ad.onAdFailedToLoad = [&heard](const AdError& e) { heard("failed: " + e.toString()); };
  ad.onAdOpening = [&heard] { heard("opening"); };
  ad.onAdClosed = [&heard] { heard("closed"); };
  ad.onAdFailedToShow = [&heard](const AdError& e) { heard("not shown: " + e.toString()); };
}

void listenToRewarded(RewardedAd& ad, Heard& heard) {
  listenToFullScreen(ad, heard);
  // The cast drops any fraction from the amount, so a reward of 10 is recorded as "reward Reward
  // 10", with no decimals to match.
  ad.onUserEarnedReward = [&heard](const AdReward& r) {
    heard("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
  };
}

void listenToBanner(BannerView& view, Heard& heard) {
  view.onAdLoaded = [&heard] { heard("loaded"); };
  view.onAdFailedToLoad = [&heard](const AdError& e) { heard("failed: " + e.toString()); };
}

// This format has present and dismiss handlers of its own and no load handlers here: its load
// outcome goes to the callback given to loadRewardedInterstitial, so these can be attached only
// once the ad has arrived.
void listenToRewardedInterstitial(RewardedInterstitialAd& ad, Heard& heard) {
  ad.onAdDidPresent = [&heard] { heard("present"); };
  ad.onAdDidDismiss = [&heard] { heard("dismiss"); };
  ad.onAdFailedToPresent = [&heard](const AdError& e) { heard("not presented: " + e.toString()); };
}

class ScriptedAdsSdkTest : public ::testing::Test {
 protected:
  // Loads a rewarded interstitial; `slot` receives the ad once filled ok.
  void loadRewardedInterstitial(const std::string& unit,
                                std::shared_ptr<RewardedInterstitialAd>& slot) {
    sdk.loadRewardedInterstitial(
        unit, AdRequest{},
        [this, &slot](std::shared_ptr<RewardedInterstitialAd> ad, const AdError* error) {
          // `slot` is held by reference and written when the load is settled, so the caller's
          // variable must still exist then. After a failed load it is null, which the table test
          // checks.
          slot = std::move(ad);
          heard(error ? "load error: " + error->toString() : std::string("ad"));
        });
  }

  // Keep this declared before `sdk`: members are destroyed in reverse order, so the SDK goes first
  // and no handler can write into a destroyed recorder.
  Heard heard;  // outlives the SDK's thread
  ScriptedAdsSdk sdk;
};

TEST_F(ScriptedAdsSdkTest, FillReturnsOnlyAfterTheHandlerRanOnTheSdkThread) {
  // The ad keeps its load pending, so the checks before fill() see a stable state and need no
  // waiting.
  auto ad = sdk.createInterstitial("units/high");
  listenToFullScreen(*ad, heard);
  ad->load(AdRequest{});
  EXPECT_THAT(heard.events, IsEmpty());  // a load waits for the test
  EXPECT_FALSE(ad->isLoaded());
  EXPECT_EQ(sdk.pendingLoads(Format::Interstitial, "units/high"), 1u);

  // The result tells whether there was a pending load to settle, not whether the ad loaded. That
  // is why it is asserted here and expected to be false on the second call below.
  ASSERT_TRUE(sdk.fill(Format::Interstitial, "units/high", true));
  EXPECT_THAT(heard.events, ElementsAre("loaded"));
  EXPECT_TRUE(heard.allOffTheMainThread());
  EXPECT_TRUE(ad->isLoaded());
  EXPECT_EQ(sdk.pendingLoads(Format::Interstitial, "units/high"), 0u);
  EXPECT_FALSE(sdk.fill(Format::Interstitial, "units/high", true));  // nothing left to settle
}

// One row of the load table: `name` becomes the test's suffix, `ok` is the outcome passed to
// fill(), and `heard` is the one event that must follow.
struct LoadCase {
  const char* name;
  Format format;
  bool ok;
  const char* heard;
};

class ScriptedAdsSdkLoads : public ScriptedAdsSdkTest,
                            public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ScriptedAdsSdkLoads, DeliverTheOutcomeTheTestChose) {
  const LoadCase& c = GetParam();
  const std::string unit = "units/any";
  std::shared_ptr<InterstitialAd> interstitial;
  std::shared_ptr<RewardedAd> rewarded;
  std::shared_ptr<BannerView> banner;
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitial;
  // Just one of the four pointers is set by this switch; the others stay null, and the checks at
  // the end use that to pick the one that applies.
  switch (c.format) {
    case Format::Interstitial:
      interstitial = sdk.createInterstitial(unit);
      listenToFullScreen(*interstitial, heard);
      interstitial->load(AdRequest{});
      break;
    case Format::Rewarded:
      rewarded = sdk.createRewarded(unit);
      listenToRewarded(*rewarded, heard);
      rewarded->load(AdRequest{});
      break;
    case Format::Banner:
    case Format::MediumRectangle:
      // There is no separate factory for rectangles: the size passed here decides whether the SDK
      // counts the view as Banner or MediumRectangle.
      banner = sdk.createBanner(
          unit, c.format == Format::Banner ? AdSize::banner() : AdSize::mediumRectangle(),
          AdPosition::Top);
      listenToBanner(*banner, heard);
      banner->load(AdRequest{});
      break;
    case Format::RewardedInterstitial:
      // No ad object exists before this load is filled, so the request goes to the SDK itself and
      // the ad arrives through the callback.
      loadRewardedInterstitial(unit, rewardedInterstitial);
      break;
  }
  EXPECT_EQ(sdk.requests(c.format, unit), 1);
  EXPECT_EQ(sdk.totalRequests(c.format), 1);
  // The message is passed in successful cases too, where it must leave no trace: the expected
  // event is then just "loaded" or "ad".
  ASSERT_TRUE(sdk.fill(c.format, unit, c.ok, "No fill"));
  EXPECT_THAT(heard.events, ElementsAre(c.heard));
  EXPECT_TRUE(heard.allOffTheMainThread());
  if (interstitial) {
    EXPECT_EQ(interstitial->isLoaded(), c.ok);
  }
  if (rewarded) {
    EXPECT_EQ(rewarded->isLoaded(), c.ok);
  }
  if (banner) {  // a new view shows itself once loaded
    EXPECT_EQ(banner->isVisible(), c.ok);
  }
  // Selected by format and not by a null check as above, because a null pointer is the very result
  // expected when the load fails.
  if (c.format == Format::RewardedInterstitial) {
    EXPECT_EQ(rewardedInterstitial != nullptr, c.ok);
  }
}

// GoogleTest requires these names to be unique and free of spaces and punctuation. The row
// "BannerOk" runs as Table/ScriptedAdsSdkLoads.DeliverTheOutcomeTheTestChose/BannerOk.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptedAdsSdkLoads,
    ::testing::Values(LoadCase{"InterstitialOk", Format::Interstitial, true, "loaded"},
                      LoadCase{"InterstitialFail", Format::Interstitial, false, "failed: No fill"},
                      LoadCase{"RewardedOk", Format::Rewarded, true, "loaded"},
                      LoadCase{"RewardedFail", Format::Rewarded, false, "failed: No fill"},
                      LoadCase{"BannerOk", Format::Banner, true, "loaded"},
                      LoadCase{"BannerFail", Format::Banner, false, "failed: No fill"},
                      LoadCase{"MediumRectangleOk", Format::MediumRectangle, true, "loaded"},
                      LoadCase{"MediumRectangleFail", Format::MediumRectangle, false,
                               "failed: No fill"},
                      LoadCase{"RewardedInterstitialOk", Format::RewardedInterstitial, true, "ad"},
                      LoadCase{"RewardedInterstitialFail", Format::RewardedInterstitial, false,
                               "load error: No fill"}),
    [](const auto& info) { return std::string(info.param.name); });

// Interstitials, a rectangle and a smart banner share one unit name on purpose, so a count kept by
// unit alone would mix them up.
TEST_F(ScriptedAdsSdkTest, CountsRequestsAndShowsPerFormatAndUnit) {
  auto first = sdk.createInterstitial("units/shared");
  auto second = sdk.createInterstitial("units/shared");
  auto other = sdk.createInterstitial("units/other");
  auto rectangle = sdk.createBanner("units/shared", AdSize::mediumRectangle(), AdPosition::Center);
  auto banner = sdk.createBanner("units/shared", AdSize::smartBanner(), AdPosition::Top);
  for (auto* ad : {first.get(), second.get(), other.get()}) listenToFullScreen(*ad, heard);
  first->load(AdRequest{});
  second->load(AdRequest{});
  other->load(AdRequest{});
  rectangle->load(AdRequest{});
  banner->load(AdRequest{});
  // A second load while the first is still pending counts as another request, which gives the 2
  // expected for Banner below.
  banner->load(AdRequest{});

  EXPECT_EQ(sdk.requests(Format::Interstitial, "units/shared"), 2);
  EXPECT_EQ(sdk.requests(Format::Interstitial, "units/other"), 1);
  EXPECT_EQ(sdk.requests(Format::MediumRectangle, "units/shared"), 1);
  EXPECT_EQ(sdk.requests(Format::Banner, "units/shared"), 2);
  EXPECT_EQ(sdk.requests(Format::Rewarded, "units/shared"), 0);
  // The total adds up the units of one format: 2 for "units/shared" and 1 for "units/other".
  EXPECT_EQ(sdk.totalRequests(Format::Interstitial), 3);

  // The oldest pending load of a unit is settled first.
  ASSERT_TRUE(sdk.fill(Format::Interstitial, "units/shared", true));
  EXPECT_TRUE(first->isLoaded());
  EXPECT_FALSE(second->isLoaded());
  first->show();
  second->show();  // not loaded: refused, not counted
  EXPECT_EQ(sdk.shows(Format::Interstitial, "units/shared"), 1);
  EXPECT_EQ(sdk.totalShows(Format::Interstitial), 1);
  // "loaded" and "opening" come from `first`, the refusal from `second`. No "closed" follows,
  // because nothing has closed the ad that is up.
  EXPECT_THAT(heard.events, ElementsAre("loaded", "opening", "not shown: The ad is not loaded."));
}

TEST_F(ScriptedAdsSdkTest, BannerIsVisibleOnceFilledUntilHiddenOrDestroyed) {
  auto banner = sdk.createBanner("units/banner", AdSize::banner(), AdPosition::TopRight);
  EXPECT_EQ(banner->size(), AdSize::banner());
  EXPECT_EQ(banner->position(), AdPosition::TopRight);
  banner->load(AdRequest{});
  EXPECT_FALSE(sdk.visible(Format::Banner, "units/banner"));
  ASSERT_TRUE(sdk.fill(Format::Banner, "units/banner", true));
  EXPECT_TRUE(sdk.visible(Format::Banner, "units/banner"));
  // Visibility is asked per format: the same unit name under MediumRectangle has nothing on
  // screen.
  EXPECT_FALSE(sdk.visible(Format::MediumRectangle, "units/banner"));
  banner->hide();
  EXPECT_FALSE(sdk.visible(Format::Banner, "units/banner"));
  EXPECT_FALSE(banner->isVisible());
  banner->show();
  EXPECT_TRUE(sdk.visible(Format::Banner, "units/banner"));
  // The count is 1 and not 2: becoming visible through fill() is not a show, only the explicit
  // show() call is.
  EXPECT_EQ(sdk.shows(Format::Banner, "units/banner"), 1);
  banner->destroy();
  EXPECT_FALSE(sdk.visible(Format::Banner, "units/banner"));
  // A show() after destroy() has no effect, so the view cannot come back.
  banner->show();
  EXPECT_FALSE(banner->isVisible());
}

TEST_F(ScriptedAdsSdkTest, MediumRectangleHiddenBeforeItsAdArrivesStaysHidden) {
  auto rectangle = sdk.createBanner("units/rect", AdSize::mediumRectangle(), AdPosition::Center);
  listenToBanner(*rectangle, heard);
  rectangle->load(AdRequest{});
  // Hiding before the ad arrives is remembered and overrules the default of appearing on load. The
  // load itself still completes and reports "loaded".
  rectangle->hide();  // loads hidden, as the game wants it
  ASSERT_TRUE(sdk.fill(Format::MediumRectangle, "units/rect", true));
  EXPECT_THAT(heard.events, ElementsAre("loaded"));
  EXPECT_FALSE(sdk.visible(Format::MediumRectangle, "units/rect"));
  rectangle->show();
  EXPECT_TRUE(sdk.visible(Format::MediumRectangle, "units/rect"));
  // The show is booked under MediumRectangle alone, so the Banner count for the same unit stays at
  // 0.
  EXPECT_EQ(sdk.shows(Format::MediumRectangle, "units/rect"), 1);
  EXPECT_EQ(sdk.shows(Format::Banner, "units/rect"), 0);
}

TEST_F(ScriptedAdsSdkTest, ShownInterstitialOpensThenClosesWhenThePlayerClosesIt) {
  auto ad = sdk.createInterstitial("units/i");
  listenToFullScreen(*ad, heard);
  ad->load(AdRequest{});
  ASSERT_TRUE(sdk.fill(Format::Interstitial, "units/i", true));
  ad->show();
  // "opening" can be checked straight after show(), without a wait, because show() returns only
  // after the handler has run.
  EXPECT_THAT(heard.events, ElementsAre("loaded", "opening"));
  EXPECT_FALSE(ad->isLoaded());  // a shown ad is used up
  EXPECT_TRUE(sdk.fullScreenAdShowing());
  EXPECT_FALSE(sdk.rewardShown());  // an interstitial pays nothing
  ASSERT_TRUE(sdk.closeShown());
  EXPECT_THAT(heard.events, ElementsAre("loaded", "opening", "closed"));
  EXPECT_TRUE(heard.allOffTheMainThread());
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  // The ad was closed above, so there is nothing left to close and the call reports false without
  // another event.
  EXPECT_FALSE(sdk.closeShown());
}

TEST_F(ScriptedAdsSdkTest, RewardedAdPaysOnceAShowThenCloses) {
  auto ad = sdk.createRewarded("units/r");
  listenToRewarded(*ad, heard);
  ad->load(AdRequest{});
  ASSERT_TRUE(sdk.fill(Format::Rewarded, "units/r", true));
  EXPECT_FALSE(sdk.rewardShown());  // nothing on show yet
  ad->show();
  // The first call pays and returns true; the second finds the reward already paid and returns
  // false, though the ad is still up. The event list below therefore holds one reward, placed
  // before "closed".
  ASSERT_TRUE(sdk.rewardShown());
  EXPECT_FALSE(sdk.rewardShown());
  ASSERT_TRUE(sdk.closeShown());
  EXPECT_THAT(heard.events, ElementsAre("loaded", "opening", "reward Reward 10", "closed"));
  EXPECT_TRUE(heard.allOffTheMainThread());
}

TEST_F(ScriptedAdsSdkTest, RewardedInterstitialPresentsPaysAndDismisses) {
  std::shared_ptr<RewardedInterstitialAd> ad;
  loadRewardedInterstitial("units/ri", ad);
  ASSERT_TRUE(sdk.fill(Format::RewardedInterstitial, "units/ri", true));
  // A fatal check, because the lines below dereference the pointer.
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->adUnit(), "units/ri");
  listenToRewardedInterstitial(*ad, heard);
  ad->show([this](const AdReward& r) { heard("reward " + r.type); });
  ASSERT_TRUE(sdk.rewardShown());
  ASSERT_TRUE(sdk.closeShown());
  // The reward callback belongs to this one show() call. Since the ad was already shown, the call
  // ends in the failure handler, "paid twice" is never recorded and the show count stays at 1.
  ad->show([this](const AdReward&) { heard("paid twice"); });  // one show per load
  EXPECT_THAT(heard.events, ElementsAre("ad", "present", "reward Reward", "dismiss",
                                        "not presented: The ad has already been shown."));
  EXPECT_EQ(sdk.shows(Format::RewardedInterstitial, "units/ri"), 1);
  EXPECT_TRUE(heard.allOffTheMainThread());
}

TEST_F(ScriptedAdsSdkTest, FailedPresentationIsNotAShowAndNothingIsUp) {
  std::shared_ptr<RewardedInterstitialAd> ad;
  loadRewardedInterstitial("units/ri", ad);
  ASSERT_TRUE(sdk.fill(Format::RewardedInterstitial, "units/ri", true));
  listenToRewardedInterstitial(*ad, heard);
  // Has to come before show(), since the presentation is decided during that call. The load has
  // already succeeded, so this is a failure to present and not a failure to load.
  sdk.failNextPresentation();
  ad->show([this](const AdReward&) { heard("reward"); });
  EXPECT_THAT(heard.events, ElementsAre("ad", "not presented: The ad failed to present."));
  EXPECT_EQ(sdk.shows(Format::RewardedInterstitial, "units/ri"), 0);
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  // A failed presentation leaves no ad up, so there is nothing to reward or to close, and both
  // calls return false.
  EXPECT_FALSE(sdk.rewardShown());
  EXPECT_FALSE(sdk.closeShown());
}

// Covers destruction at two moments: while the ad is on screen and while its load is still
// pending.
TEST_F(ScriptedAdsSdkTest, DestroyedAdHearsNothingMore) {
  auto shown = sdk.createRewarded("units/r");
  listenToRewarded(*shown, heard);
  shown->load(AdRequest{});
  ASSERT_TRUE(sdk.fill(Format::Rewarded, "units/r", true));
  shown->show();
  // Takes the ad off the screen silently: no "closed" is recorded, and the reward and close calls
  // that follow find no ad.
  shown->destroy();
  EXPECT_FALSE(sdk.rewardShown());
  EXPECT_FALSE(sdk.closeShown());

  auto pending = sdk.createInterstitial("units/i");
  listenToFullScreen(*pending, heard);
  pending->load(AdRequest{});
  pending->destroy();
  // Destroying the ad also removed its pending load, so fill() below finds nothing to settle.
  EXPECT_EQ(sdk.pendingLoads(Format::Interstitial, "units/i"), 0u);
  EXPECT_FALSE(sdk.fill(Format::Interstitial, "units/i", true));
  pending->load(AdRequest{});  // a destroyed ad requests nothing
  // Still 1, from the load made before destroy().
  EXPECT_EQ(sdk.requests(Format::Interstitial, "units/i"), 1);
  EXPECT_THAT(heard.events, ElementsAre("loaded", "opening"));
}

TEST_F(ScriptedAdsSdkTest, HandlerMayCallTheSdkFromItsThread) {
  auto ad = sdk.createInterstitial("units/i");
  listenToFullScreen(*ad, heard);
  // Replaces the recorder's own onAdLoaded, so it must record "loaded" itself. `ad` is captured by
  // reference and is still alive, since fill() does not return until the handler has.
  ad->onAdLoaded = [this, &ad] {
    heard("loaded");
    // If this call queued its event and waited, the SDK's thread would wait for itself and fill()
    // would never return.
    ad->show();  // delivered at once, on this same thread
  };
  ad->load(AdRequest{});
  ASSERT_TRUE(sdk.fill(Format::Interstitial, "units/i", true));
  EXPECT_THAT(heard.events, ElementsAre("loaded", "opening"));
}

TEST_F(ScriptedAdsSdkTest, InitializationReportsTheAdaptersTheTestGives) {
  std::vector<std::string> adapters;
  std::thread::id thread;
  // The early report is not kept for a later initialize(): `adapters` is still empty after the
  // callback is registered, and "Early" never appears.
  sdk.completeInitialization({{"Early", true}});  // before initialize(): nobody to tell
  sdk.initialize([&](const std::vector<AdapterStatus>& statuses) {
    thread = std::this_thread::get_id();
    for (const auto& s : statuses) adapters.push_back(s.name + (s.ready ? " ready" : " not"));
  });
  EXPECT_THAT(adapters, IsEmpty());
  sdk.completeInitialization({{"One", true}, {"Two", false}});
  EXPECT_THAT(adapters, ElementsAre("One ready", "Two not"));
  // A default-constructed thread id also differs from this thread's, so it is the adapter list
  // above that proves the callback ran.
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(ScriptedAdsSdkTest, AdsOutlivingTheSdkStaySilent) {
  auto ad = sdk.createInterstitial("units/i");
  listenToFullScreen(*ad, heard);
  ad->load(AdRequest{});
  // Shutting down drops the pending load, so the fill() after it returns false.
  sdk.shutdown();
  EXPECT_FALSE(sdk.fill(Format::Interstitial, "units/i", true));
  // Not even a "not shown" event is delivered once the SDK is shut down.
  ad->show();
  EXPECT_THAT(heard.events, IsEmpty());
}

}  // namespace
}  // namespace vondra::platform
