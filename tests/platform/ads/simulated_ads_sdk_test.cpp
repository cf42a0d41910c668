/*
 * Drives the simulated ads SDK through its public calls and checks which events reach the
 * handlers, in what order and on which thread. In most tests the handlers run on the SDK's thread
 * and append strings to a Heard, while the test's thread blocks in waitFor until enough have
 * arrived and then compares the list. One test moves the game's clock by hand with advance instead
 * and needs no waiting. Wherever a test has both, the Heard is declared before the SDK: the
 * handlers hold it by reference, so it must be destroyed after the SDK has stopped calling them.
 */
#include "platform/ads/simulated_ads_sdk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vondra::platform {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only a bound on how long a test waits for something that must happen; never asserted on.
constexpr auto kPatience = 60s;

// What the handlers heard (on the SDK's thread), waited for from the test's thread.
class Heard {
 public:
  void operator()(std::string event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
    // Sticky: a single event on the main thread turns this false for good, whatever thread later
    // events come from.
    offMainThread_ = offMainThread_ && std::this_thread::get_id() != mainThread_;
    cv_.notify_all();
  }
  // Waits until `count` events have been heard.
  [[nodiscard]] bool waitFor(std::size_t count) {
    // `count` is the total since construction, not the number of new events, so a test waits for
    // 1, then 3, then 4. Events that came before the call satisfy the predicate at once; running
    // out of patience returns false.
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, kPatience, [&] { return events_.size() >= count; });
  }
  // Returns a copy made under the lock, so the test can compare it while the SDK's thread goes on
  // appending.
  std::vector<std::string> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  // False when nothing was heard, so a test cannot pass merely because no handler ran.
  bool allOffTheMainThread() const {
    std::lock_guard lock(mutex_);
    return offMainThread_ && !events_.empty();
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::vector<std::string> events_;
  // The thread that constructs the Heard counts as the main one, so construct it in the test body.
  const std::thread::id mainThread_ = std::this_thread::get_id();
  bool offMainThread_ = true;
};

// A template because it needs only the five handler members, which interstitial and rewarded ads
// share by name. Call it before load(): the answer comes on another thread and could otherwise
// arrive before the handlers are set.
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
  // The cast to int drops any fraction, so std::to_string writes no decimals and an amount of 10
  // reads "reward Reward 10".
  ad.onUserEarnedReward = [&heard](const AdReward& r) {
    heard("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
  };
}

// Uses the same texts as the full-screen ads, so a Heard shared by both kinds counts their answers
// together.
void listenToBanner(BannerView& view, Heard& heard) {
  view.onAdLoaded = [&heard] { heard("loaded"); };
  view.onAdFailedToLoad = [&heard](const AdError& e) { heard("failed: " + e.toString()); };
}

// Millisecond options for tests that wait in real time. With the default `showTime` a shown ad
// soon closes by itself; a test that needs it to stay up passes an hour.
SimulatedAdsSdk::Options fast(double fillRate, std::chrono::milliseconds showTime = 1ms) {
  SimulatedAdsSdk::Options options;
  options.fillRate = fillRate;
  options.latency = 1ms;
  options.seed = 7;
  options.showTime = showTime;
  return options;
}

// Loads a rewarded interstitial; `slot` receives the ad when it fills.
void loadRewardedInterstitial(SimulatedAdsSdk& sdk, const std::string& unit, Heard& heard,
                              std::shared_ptr<RewardedInterstitialAd>& slot) {
  // `slot` is written on the SDK thread before the event that the test waits for.
  sdk.loadRewardedInterstitial(
      unit, AdRequest{},
      [&heard, &slot](std::shared_ptr<RewardedInterstitialAd> ad, const AdError* error) {
        // Stored before the event is recorded: the Heard's mutex then makes the write visible to
        // the test's thread once waitFor has seen the event.
        slot = std::move(ad);
        // A null error means the load filled. The "load error: " prefix differs from the "failed:
        // " of the other formats, so a shared Heard can count the two apart.
        heard(error ? "load error: " + error->toString() : std::string("ad"));
      });
}

TEST(SimulatedAdsSdk, LoadsAnswerOnTheSdkThread) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(1.0));
  auto ad = sdk.createInterstitial("units/i");
  listenToFullScreen(*ad, heard);
  ad->load(AdRequest{});
  ASSERT_TRUE(heard.waitFor(1));
  EXPECT_THAT(heard.events(), ElementsAre("loaded"));
  EXPECT_TRUE(heard.allOffTheMainThread());
  EXPECT_TRUE(ad->isLoaded());
}

TEST(SimulatedAdsSdk, FillRateZeroNeverFills) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(0.0));
  std::vector<std::shared_ptr<InterstitialAd>> interstitials;
  std::vector<std::shared_ptr<BannerView>> banners;
  // Sized up front because each load keeps a reference to its slot; growing the vector in the loop
  // could move the slots while the SDK's thread writes to them.
  std::vector<std::shared_ptr<RewardedInterstitialAd>> rewardedInterstitials(10);
  for (int i = 0; i < 10; ++i) {
    interstitials.push_back(sdk.createInterstitial("units/i"));
    listenToFullScreen(*interstitials.back(), heard);
    interstitials.back()->load(AdRequest{});
    banners.push_back(sdk.createBanner("units/b", AdSize::banner(), AdPosition::Top));
    listenToBanner(*banners.back(), heard);
    banners.back()->load(AdRequest{});
    loadRewardedInterstitial(sdk, "units/ri", heard, rewardedInterstitials[i]);
  }
  // Ten rounds of three loads give 30 answers: 20 through onAdFailedToLoad (interstitials and
  // banners) and 10 through the rewarded interstitial's callback.
  ASSERT_TRUE(heard.waitFor(30));
  const auto events = heard.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "failed: No fill"), 20);
  EXPECT_EQ(std::count(events.begin(), events.end(), "load error: No fill"), 10);
  for (const auto& ad : interstitials) EXPECT_FALSE(ad->isLoaded());
  EXPECT_THAT(sdk.visibleBanners(), IsEmpty());
}

TEST(SimulatedAdsSdk, SampleUnitsAlwaysFill) {
  Heard heard;
  // With a fill rate of zero, only the sample unit ids can account for the fills below.
  SimulatedAdsSdk sdk(fast(0.0));
  auto interstitial = sdk.createInterstitial(std::string(AdsSdk::kSampleInterstitialUnit));
  auto rewarded = sdk.createRewarded(std::string(AdsSdk::kSampleRewardedUnit));
  auto banner = sdk.createBanner(std::string(AdsSdk::kSampleBannerUnit), AdSize::smartBanner(),
                                 AdPosition::Bottom);
  auto rectangle = sdk.createBanner(std::string(AdsSdk::kSampleMediumRectangleUnit),
                                    AdSize::mediumRectangle(), AdPosition::Center);
  std::shared_ptr<RewardedInterstitialAd> rewardedInterstitial;
  listenToFullScreen(*interstitial, heard);
  listenToRewarded(*rewarded, heard);
  listenToBanner(*banner, heard);
  listenToBanner(*rectangle, heard);
  interstitial->load(AdRequest{});
  rewarded->load(AdRequest{});
  banner->load(AdRequest{});
  rectangle->load(AdRequest{});
  loadRewardedInterstitial(sdk, std::string(AdsSdk::kSampleRewardedInterstitialUnit), heard,
                           rewardedInterstitial);
  ASSERT_TRUE(heard.waitFor(5));
  // The answers come in the order of the load calls, so the rewarded interstitial, loaded last,
  // gives the fifth event.
  EXPECT_THAT(heard.events(), ElementsAre("loaded", "loaded", "loaded", "loaded", "ad"));
  EXPECT_TRUE(interstitial->isLoaded());
  EXPECT_TRUE(rewarded->isLoaded());
  EXPECT_NE(rewardedInterstitial, nullptr);
  // Both banners are visible without a call to show(); loading is enough.
  EXPECT_EQ(sdk.visibleBanners().size(), 2u);
}

TEST(SimulatedAdsSdk, FillRateSetsTheShareOfLoadsThatFill) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(0.5));
  std::vector<std::shared_ptr<InterstitialAd>> ads;
  for (int i = 0; i < 200; ++i) {
    ads.push_back(sdk.createInterstitial("units/i"));
    listenToFullScreen(*ads.back(), heard);
    ads.back()->load(AdRequest{});
  }
  // Fills and failures both count here, since each load answers once either way.
  ASSERT_TRUE(heard.waitFor(200));
  const auto events = heard.events();
  const auto filled = std::count(events.begin(), events.end(), "loaded");
  // At 0.5, 200 loads fill about 100 times with a standard deviation near 7, so these bounds lie
  // more than five deviations out and leave room for a different seed.
  EXPECT_GT(filled, 60);
  EXPECT_LT(filled, 140);
}

TEST(SimulatedAdsSdk, ShownInterstitialPresentsStaysUpThenClosesByItself) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(1.0));
  auto ad = sdk.createInterstitial("units/i");
  listenToFullScreen(*ad, heard);
  ad->load(AdRequest{});
  ASSERT_TRUE(heard.waitFor(1));
  ad->show();
  // show() uses up the load at once, so this holds without waiting for "opening".
  EXPECT_FALSE(ad->isLoaded());
  ASSERT_TRUE(heard.waitFor(3));
  EXPECT_THAT(heard.events(), ElementsAre("loaded", "opening", "closed"));
  EXPECT_TRUE(heard.allOffTheMainThread());
  // Read as soon as "closed" has been heard, so the SDK must clear its showing state before it
  // calls onAdClosed.
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  ad->show();  // used up
  ASSERT_TRUE(heard.waitFor(4));
  // Showing an ad that is not loaded is answered through onAdFailedToShow, not passed over in
  // silence.
  EXPECT_EQ(heard.events().back(), "not shown: The ad is not ready.");
}

TEST(SimulatedAdsSdk, WatchedRewardedAdPaysBeforeItCloses) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(1.0));
  auto ad = sdk.createRewarded("units/r");
  listenToRewarded(*ad, heard);
  ad->load(AdRequest{});
  ASSERT_TRUE(heard.waitFor(1));
  ad->show();
  // Four events in total: the reward must come between "opening" and "closed".
  ASSERT_TRUE(heard.waitFor(4));
  EXPECT_THAT(heard.events(), ElementsAre("loaded", "opening", "reward Reward 10", "closed"));
}

TEST(SimulatedAdsSdk, PlayerClosingTheAdEndsItWithoutAReward) {
  Heard heard;
  // An hour of show time keeps the ad from finishing by itself, so only closeFullScreenAd can end
  // it.
  SimulatedAdsSdk sdk(fast(1.0, std::chrono::hours(1)));
  auto ad = sdk.createRewarded("units/r");
  listenToRewarded(*ad, heard);
  ad->load(AdRequest{});
  ASSERT_TRUE(heard.waitFor(1));
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  ad->show();
  // show() sets the showing state before it returns, so there is no wait for "opening" here.
  ASSERT_TRUE(sdk.fullScreenAdShowing());
  const auto up = sdk.fullScreenAd();
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->format, AdFormat::Rewarded);
  EXPECT_EQ(up->adUnit, "units/r");
  EXPECT_TRUE(up->rewarded);
  sdk.closeFullScreenAd();
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  ASSERT_TRUE(heard.waitFor(3));
  // "opening" still comes before "closed", although the test closes the ad without waiting to hear
  // that it opened.
  EXPECT_THAT(heard.events(), ElementsAre("loaded", "opening", "closed"));
}

TEST(SimulatedAdsSdk, RewardedInterstitialPresentsPaysAndDismissesOncePerLoad) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(1.0));
  std::shared_ptr<RewardedInterstitialAd> ad;
  loadRewardedInterstitial(sdk, "units/ri", heard, ad);
  ASSERT_TRUE(heard.waitFor(1));
  ASSERT_NE(ad, nullptr);
  // These handlers can be set only now, because the ad object does not exist until the load
  // callback delivers it.
  ad->onAdDidPresent = [&heard] { heard("present"); };
  ad->onAdDidDismiss = [&heard] { heard("dismiss"); };
  ad->onAdFailedToPresent = [&heard](const AdError& e) { heard("not presented: " + e.toString()); };
  ad->show([&heard](const AdReward& r) { heard("reward " + r.type); });
  ASSERT_TRUE(heard.waitFor(4));
  // This callback must never run: a second payment would put "paid twice" in the list compared
  // below.
  ad->show([&heard](const AdReward&) { heard("paid twice"); });
  ASSERT_TRUE(heard.waitFor(5));
  EXPECT_THAT(heard.events(), ElementsAre("ad", "present", "reward Reward", "dismiss",
                                          "not presented: The ad has already been shown."));
  EXPECT_TRUE(heard.allOffTheMainThread());
}

TEST(SimulatedAdsSdk, BannersKeepTheVisibleStateTheRendererDraws) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(1.0));
  auto banner = sdk.createBanner("units/b", AdSize::banner(), AdPosition::TopRight);
  auto rectangle = sdk.createBanner("units/m", AdSize::mediumRectangle(), AdPosition::BottomLeft);
  listenToBanner(*banner, heard);
  listenToBanner(*rectangle, heard);
  banner->load(AdRequest{});
  rectangle->load(AdRequest{});
  rectangle->hide();  // loads hidden
  EXPECT_THAT(sdk.visibleBanners(), IsEmpty());
  // The hidden rectangle reports its load too, so two answers are expected though only one banner
  // is visible.
  ASSERT_TRUE(heard.waitFor(2));
  auto visible = sdk.visibleBanners();
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0].format, AdFormat::Banner);
  EXPECT_EQ(visible[0].adUnit, "units/b");
  EXPECT_EQ(visible[0].size, AdSize::banner());
  EXPECT_EQ(visible[0].position, AdPosition::TopRight);

  // Both calls change the visible list before they return, with no new load and no event to wait
  // for.
  rectangle->show();
  banner->hide();
  visible = sdk.visibleBanners();
  ASSERT_EQ(visible.size(), 1u);
  EXPECT_EQ(visible[0].format, AdFormat::MediumRectangle);
  EXPECT_EQ(visible[0].position, AdPosition::BottomLeft);
  EXPECT_TRUE(rectangle->isVisible());
  EXPECT_FALSE(banner->isVisible());
  rectangle->destroy();
  EXPECT_THAT(sdk.visibleBanners(), IsEmpty());
}

// On game time a banner's load answers, and a full-screen ad closes by itself, exactly when
// the game's clock reaches its latency or show time.
TEST(SimulatedAdsSdk, OnGameTimeAdsAnswerWhenTheGamesClockGetsThere) {
  Heard heard;
  SimulatedAdsSdk::Options options;
  options.gameTime = true;
  options.fillRate = 1.0;
  options.latency = 800ms;
  options.showTime = 5000ms;
  SimulatedAdsSdk sdk(options);
  auto banner = sdk.createBanner("units/b", AdSize::banner(), AdPosition::Top);
  listenToBanner(*banner, heard);
  banner->load(AdRequest{});
  // One millisecond short of the 800 ms latency: neither the event nor the banner may appear yet.
  sdk.advance(799ms);
  EXPECT_THAT(sdk.visibleBanners(), IsEmpty());
  EXPECT_THAT(heard.events(), IsEmpty());
  sdk.advance(1ms);
  // Checked without waitFor, because on game time advance() runs the handlers that are due before
  // it returns.
  EXPECT_THAT(heard.events(), ElementsAre("loaded"));
  EXPECT_EQ(sdk.visibleBanners().size(), 1u);

  auto ad = sdk.createInterstitial("units/i");
  listenToFullScreen(*ad, heard);
  ad->load(AdRequest{});
  sdk.advance(800ms);
  ad->show();
  // A zero step leaves the clock where it is, at 1600 ms; the ad shown there is due to close at
  // 6600.
  sdk.advance(0ms);
  EXPECT_TRUE(sdk.fullScreenAdShowing());
  // Brings the clock to 6599 ms, so the ad is still up; the next millisecond closes it.
  sdk.advance(4999ms);
  EXPECT_TRUE(sdk.fullScreenAdShowing());
  sdk.advance(1ms);
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  EXPECT_THAT(heard.events(), ElementsAre("loaded", "loaded", "opening", "closed"));
}

TEST(SimulatedAdsSdk, InitializationReportsTheAdaptersFromItsThread) {
  Heard heard;
  SimulatedAdsSdk sdk(fast(1.0));
  sdk.initialize([&heard](const std::vector<AdapterStatus>& adapters) {
    for (const auto& a : adapters) heard(a.name + (a.ready ? " ready" : " not ready"));
  });
  // One callback reports both adapters and the loop records one event for each, hence two.
  ASSERT_TRUE(heard.waitFor(2));
  EXPECT_THAT(heard.events(),
              ElementsAre("SimulatedNetwork ready", "SimulatedMediation not ready"));
  EXPECT_TRUE(heard.allOffTheMainThread());
}

TEST(SimulatedAdsSdk, DestroyedAdHearsNothingMore) {
  // Separate recorders, so an event from a destroyed ad cannot be mistaken for one from a live ad.
  Heard gone, sentinel, shownHeard;  // outlive the SDK's thread
  SimulatedAdsSdk sdk(fast(1.0, std::chrono::hours(1)));
  auto loading = sdk.createInterstitial("units/i");
  listenToFullScreen(*loading, gone);
  loading->load(AdRequest{});
  loading->destroy();

  auto shown = sdk.createRewarded("units/r");
  listenToRewarded(*shown, shownHeard);
  shown->load(AdRequest{});
  ASSERT_TRUE(shownHeard.waitFor(1));
  shown->show();
  // Waits for "opening" so that destroy() meets an ad that is really up.
  ASSERT_TRUE(shownHeard.waitFor(2));
  shown->destroy();
  EXPECT_FALSE(sdk.fullScreenAdShowing());
  sdk.closeFullScreenAd();  // nothing is up any more

  // Events run in the order they are due: once a later load has answered, an event of the
  // destroyed ads would have run before it.
  auto later = sdk.createInterstitial("units/i");
  listenToFullScreen(*later, sentinel);
  later->load(AdRequest{});
  ASSERT_TRUE(sentinel.waitFor(1));
  EXPECT_THAT(gone.events(), IsEmpty());
  // Destroying a showing ad takes it down with neither "closed" nor a reward, unlike
  // closeFullScreenAd, which does report "closed".
  EXPECT_THAT(shownHeard.events(), ElementsAre("loaded", "opening"));
  EXPECT_FALSE(loading->isLoaded());
}

TEST(SimulatedAdsSdk, DestructorStopsTheThreadAndDropsPendingEvents) {
  Heard heard;
  std::shared_ptr<InterstitialAd> ad;
  {
    SimulatedAdsSdk::Options slow = fast(1.0);
    // With an hour of latency the load is still pending when the SDK is destroyed at the end of
    // this block.
    slow.latency = std::chrono::hours(1);
    SimulatedAdsSdk sdk(slow);
    ad = sdk.createInterstitial("units/i");
    listenToFullScreen(*ad, heard);
    ad->load(AdRequest{});
    sdk.initialize([&heard](const std::vector<AdapterStatus>&) { heard("initialized"); });
  }                       // returns without waiting an hour
  ad->load(AdRequest{});  // the ad outlives its SDK: silent, not a crash
  ad->show();
  EXPECT_FALSE(ad->isLoaded());
  // Covers the dropped load and initialization as well as the calls made after the SDK is gone:
  // show() here does not even report "not shown".
  EXPECT_THAT(heard.events(), IsEmpty());
}

TEST(SimulatedAdsSdk, DefaultsAreTheGamesNetwork) {
  // Built without options, since the other tests set their own fill rate and latency and would not
  // notice a changed default.
  const SimulatedAdsSdk sdk;
  EXPECT_DOUBLE_EQ(sdk.options().fillRate, 0.9);
  EXPECT_EQ(sdk.options().latency, 800ms);
}

}  // namespace
}  // namespace vondra::platform
