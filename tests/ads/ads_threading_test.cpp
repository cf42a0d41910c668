// Ad events raised on other threads while the main loop runs: every piece of handed-over work
// runs once, on the main loop, in order per producer; queued work never outlives the manager.
// These tests are also run under ThreadSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "ads/show_rewarded_ad.h"
#include "ads_test_scene.h"
#include "state/stored_keys.h"

namespace vondra::ads_test {
namespace {

class AdsThreading : public AdsScene {
 protected:
  void TearDown() override {
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  // Runs frames until `done` holds. The producers' pace depends on the machine's load, so the
  // bound is a generous stretch of wall time, not a count of frames.
  template <class Done>
  void runFramesUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      frames(1);
      std::this_thread::yield();
    }
    ASSERT_TRUE(done()) << "still not done after two minutes of frames";
  }
};

TEST_F(AdsThreading, ActionsFromManyThreadsRunOnceInOrderOnTheMainLoopWhileItRuns) {
  start();
  constexpr int kProducers = 4;
  constexpr int kActions = 5000;
  constexpr int kFollowUpEvery = 7;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Written only on the main loop: a wrong thread would show up here and under TSan.
  std::vector<std::vector<int>> ran(kProducers);
  std::vector<int> followUps(kProducers, 0);
  std::vector<std::int64_t> lastFrame(kProducers, -1);
  int offMainLoop = 0;
  int followUpInSameFrame = 0;
  std::atomic<int> finished{0};

  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([&, p] {
      for (int i = 0; i < kActions; ++i) {
        AdsEventExecutor::ExecuteInUpdate([&, p, i] {
          if (std::this_thread::get_id() != mainThread) ++offMainLoop;
          ran[p].push_back(i);
          if (i % kFollowUpEvery != 0) return;
          const std::int64_t queuedIn = engine.time().frameCount;
          AdsEventExecutor::ExecuteInUpdate([&, p, queuedIn] {
            if (engine.time().frameCount == queuedIn) ++followUpInSameFrame;
            ++followUps[p];
          });
        });
        if (i % 500 == 0) std::this_thread::yield();
      }
      finished.fetch_add(1);
    });
  // The main loop keeps running frames while the producers work.
  runFramesUntil([&] {
    if (finished.load() < kProducers) return false;
    int total = 0;
    for (int p = 0; p < kProducers; ++p) total += static_cast<int>(ran[p].size()) + followUps[p];
    return total == kProducers * (kActions + (kActions + kFollowUpEvery - 1) / kFollowUpEvery);
  });
  for (auto& t : producers) t.join();

  EXPECT_EQ(offMainLoop, 0);
  EXPECT_EQ(followUpInSameFrame, 0);
  for (int p = 0; p < kProducers; ++p) {
    ASSERT_EQ(ran[p].size(), static_cast<std::size_t>(kActions)) << p;
    for (int i = 0; i < kActions; ++i) ASSERT_EQ(ran[p][i], i) << "producer " << p;
    EXPECT_EQ(followUps[p], (kActions + kFollowUpEvery - 1) / kFollowUpEvery) << p;
  }
  frames(3);
  std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
  EXPECT_TRUE(AdsEventExecutor::adEventsQueueEmpty);
}

// The SDK's handlers raised from another thread, thousands of times, against the real manager:
// each reward pays once, each failure schedules exactly one fallback load.
TEST_F(AdsThreading, SdkEventsFromAnotherThreadAreEachHandledOnceOnTheMainLoop) {
  ShowRewardedAd* offer = nullptr;
  start({}, [&](platform::Scene& scene) {
    offer = &scene.createObject("RewardPanel").addComponent<ShowRewardedAd>();
  });
  offer->RewardType = "coins";
  // The handlers are fixed before load and not changed afterwards; the event thread holds the
  // ad objects, as the SDK does.
  std::shared_ptr<platform::RewardedAd> rewarded = manager->HighPricesRewardedAd;
  std::shared_ptr<platform::InterstitialAd> interstitial = manager->HighPricesinterstitialAd;
  ASSERT_TRUE(rewarded && interstitial);
  constexpr int kEvents = 3000;
  std::atomic<bool> done{false};
  std::thread sdkThread([&] {
    for (int i = 0; i < kEvents; ++i) {
      rewarded->onUserEarnedReward(platform::AdReward{"Reward", 10});
      interstitial->onAdFailedToLoad(platform::AdError{"No fill"});
      if (i % 100 == 0) std::this_thread::yield();
    }
    done = true;
  });
  runFramesUntil([&] { return done.load(); });
  sdkThread.join();
  frames(1 + 12);  // the last hand-over, then the last fallback delay

  EXPECT_EQ(settings->getInt(keys::Score, 0), kEvents * 1000);
  EXPECT_EQ(log.count("Handle Interstitial Ad Loaded Failed received High Prices"),
            static_cast<std::size_t>(kEvents));
  EXPECT_EQ(requests(Format::Interstitial, kMedium), kEvents);
  // Each medium load destroyed the one before it: one is left pending.
  EXPECT_EQ(sdk->pendingLoads(Format::Interstitial, unit(Format::Interstitial, kMedium)), 1u);
}

// Work queued by an event raised just before the manager went must find it gone, not reach it.
TEST_F(AdsThreading, WorkQueuedForADestroyedManagerDoesNothing) {
  start({}, [](platform::Scene& scene) {
    scene.createObject("Queue").addComponent<AdsEventExecutor>();  // outlives the manager
  });
  std::shared_ptr<platform::InterstitialAd> interstitial = manager->HighPricesinterstitialAd;
  std::shared_ptr<platform::RewardedAd> rewarded = manager->HighPricesRewardedAd;
  std::function<void()> closed = interstitial->onAdClosed;
  std::function<void(const platform::AdError&)> failed = interstitial->onAdFailedToLoad;
  std::function<void(const platform::AdReward&)> reward = rewarded->onUserEarnedReward;
  engine.destroy(manager->gameObject());
  frames(1);
  ASSERT_EQ(AdsManager::Instance, nullptr);
  // The handlers captured no manager: they run and only log.
  std::thread late([&] {
    failed(platform::AdError{"No fill"});
    closed();
    reward(platform::AdReward{});
  });
  late.join();
  frames(120);
  EXPECT_EQ(log.count("Handle Interstitial Ad Loaded Failed received High Prices"), 1u);
  EXPECT_EQ(log.count("Handle Ad Closed event received "), 1u);
  EXPECT_EQ(sdk->totalRequests(Format::Interstitial), 1);
  EXPECT_FALSE(settings->hasKey(keys::Score));
}

}  // namespace
}  // namespace vondra::ads_test
