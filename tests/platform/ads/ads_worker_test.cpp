/*
 * Exercises a worker thread that runs posted events by due time, on wall time or on game time
 * moved by advance(). Events may carry an owner, and retiring it drops that owner's events, while
 * stopping the worker drops everything. Tests on wall time wait on a latch opened by a late event,
 * then post an empty event and wait for it, so everything due earlier has finished before results
 * are read.
 */
#include "platform/ads/ads_worker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

// A one-shot signal between threads.
class Latch {
 public:
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    cv_.notify_all();
  }
  void wait() {
    std::unique_lock lock(mutex_);
    // The predicate covers both a spurious wake-up and an open() that came before the wait.
    cv_.wait(lock, [&] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

TEST(AdsWorker, RunsEventsOnItsOwnThreadByDueTimeThenPostingOrder) {
  AdsWorker worker;
  std::vector<std::string> ran;  // written on the worker only; read after postAndWait
  std::thread::id thread;
  worker.post(
      nullptr, [&] { ran.push_back("later"); }, 30ms);
  worker.post(nullptr, [&] {
    thread = std::this_thread::get_id();
    ran.push_back("first");
  });
  worker.post(nullptr, [&] { ran.push_back("second"); });
  worker.post(
      nullptr, [&] { ran.push_back("last"); }, 60ms);
  Latch done;
  // Due at the same delay as "last" but posted after it, so once the latch opens all four entries
  // have been written.
  worker.post(
      nullptr, [&] { done.open(); }, 60ms);
  done.wait();
  worker.postAndWait(nullptr, [] {});
  EXPECT_THAT(ran, ElementsAre("first", "second", "later", "last"));
  EXPECT_NE(thread, std::this_thread::get_id());
}

// On game time an event runs inside the advance that reaches its due time, never earlier and
// never after that advance returned, however long the wall clock takes.
TEST(AdsWorker, OnGameTimeEventsRunWithinTheAdvanceThatMakesThemDue) {
  AdsWorker worker(AdsWorker::TimeSource::Game);
  std::vector<std::string> ran;  // written on the worker only; read after advance returned
  worker.post(
      nullptr, [&] { ran.push_back("at 800ms"); }, 800ms);
  worker.post(
      nullptr,
      [&] {
        ran.push_back("at 500ms");
        // What an event posts for now runs within the same advance.
        worker.post(nullptr, [&] { ran.push_back("after 500ms, at once"); });
        // The delay counts from the event's own due time: 500 ms plus 400 ms makes 900 ms, which
        // is after the event already waiting at 800 ms.
        worker.post(
            nullptr, [&] { ran.push_back("at 900ms"); }, 400ms);
      },
      500ms);
  const auto ranAfter = [&](std::chrono::milliseconds by) {
    worker.advance(by);
    return ran;
  };
  EXPECT_THAT(ranAfter(0ms), ElementsAre());
  std::this_thread::sleep_for(20ms);  // wall time passing moves nothing
  // One millisecond short of the first due time. The next step of 1 ms reaches 500 ms exactly, and
  // 300 ms more reaches 800 ms exactly, so an event due at the reached time has to run.
  EXPECT_THAT(ranAfter(499ms), ElementsAre());
  EXPECT_THAT(ranAfter(1ms), ElementsAre("at 500ms", "after 500ms, at once"));
  EXPECT_THAT(ranAfter(300ms), ElementsAre("at 500ms", "after 500ms, at once", "at 800ms"));
  EXPECT_THAT(ranAfter(5000ms),
              ElementsAre("at 500ms", "after 500ms, at once", "at 800ms", "at 900ms"));
}

TEST(AdsWorker, OnGameTimeRetiredEventsAndAStoppedWorkerDoNotHoldUpAnAdvance) {
  AdsWorker worker(AdsWorker::TimeSource::Game);
  const auto ad = worker.newOwner();
  bool ran = false;
  worker.post(
      ad, [&] { ran = true; }, 100ms);
  worker.retire(ad);
  worker.advance(1s);
  EXPECT_FALSE(ran);
  worker.post(
      nullptr, [] {}, 10ms);
  // The event due at 10 ms is still pending here; if the stopped worker kept it, the advance below
  // would wait for it forever.
  worker.stop();
  worker.advance(1s);  // returns: nothing runs any more
  EXPECT_EQ(worker.timeSource(), AdsWorker::TimeSource::Game);
}

TEST(AdsWorker, PostAndWaitReturnsAfterTheEventRan) {
  AdsWorker worker;
  int sideEffect = 0;
  for (int i = 1; i <= 100; ++i) {
    // Checked after each round, so a single early return among the hundred fails at its own
    // number.
    worker.postAndWait(nullptr, [&, i] { sideEffect = i; });
    ASSERT_EQ(sideEffect, i);
  }
}

TEST(AdsWorker, PostAndWaitFromTheWorkerRunsAtOnce) {
  AdsWorker worker;
  std::vector<std::string> ran;
  worker.postAndWait(nullptr, [&] {
    // Queued in the usual way, this inner event would wait for a thread that is itself waiting, so
    // it has to run in place, before "outer".
    worker.postAndWait(nullptr, [&] { ran.push_back("inner"); });
    ran.push_back("outer");
  });
  EXPECT_THAT(ran, ElementsAre("inner", "outer"));
}

TEST(AdsWorker, RetiredOwnersEventsNeverRun) {
  AdsWorker worker;
  const auto owner = worker.newOwner();
  const auto other = worker.newOwner();
  std::vector<std::string> ran;
  worker.post(
      owner, [&] { ran.push_back("retired, delayed"); }, 20ms);
  worker.post(
      other, [&] { ran.push_back("other"); }, 20ms);
  worker.retire(owner);
  worker.post(owner, [&] { ran.push_back("retired, posted after"); });
  // Must return although its event is dropped; a wait for the event to run would hang the test.
  worker.postAndWait(owner, [&] { ran.push_back("retired, waited for"); });
  Latch done;
  // Has the same delay as the two events above and was posted later, so had the retired one been
  // kept, it would have run by the time the latch opens.
  worker.post(
      other, [&] { done.open(); }, 20ms);
  done.wait();
  worker.postAndWait(nullptr, [] {});
  EXPECT_THAT(ran, ElementsAre("other"));
}

TEST(AdsWorker, RetireDoesNotReturnWhileTheOwnersEventRuns) {
  AdsWorker worker;
  const auto owner = worker.newOwner();
  Latch started, mayFinish;
  std::atomic<bool> finished{false};
  worker.post(owner, [&] {
    started.open();
    mayFinish.wait();
    finished = true;
  });
  // Makes sure the event is already running, and so can no longer simply be dropped, before the
  // owner is retired.
  started.wait();
  std::atomic<bool> finishedWhenRetired{false};
  // Retiring needs a thread of its own because it blocks until the event ends, and the event ends
  // only after this thread opens mayFinish.
  std::thread retirer([&] {
    worker.retire(owner);
    finishedWhenRetired = finished.load();
  });
  mayFinish.open();
  retirer.join();
  EXPECT_TRUE(finishedWhenRetired);
}

TEST(AdsWorker, AThrowingEventDoesNotEndTheThread) {
  AdsWorker worker;
  // An exception that leaves a thread's function ends the whole program, so the worker has to
  // catch it; the next event shows that the thread lives on.
  worker.post(nullptr, [] { throw std::runtime_error("broken handler"); });
  bool ran = false;
  worker.postAndWait(nullptr, [&] { ran = true; });
  EXPECT_TRUE(ran);
}

TEST(AdsWorker, StopDropsPendingEventsAndLaterPosts) {
  std::atomic<int> ran{0};
  AdsWorker worker;
  // Due in an hour, so it is surely still pending when stop() is called.
  worker.post(
      nullptr, [&] { ++ran; }, std::chrono::hours(1));
  worker.stop();
  worker.post(nullptr, [&] { ++ran; });
  worker.postAndWait(nullptr, [&] { ++ran; });  // returns: nothing will run it
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace vondra::platform
