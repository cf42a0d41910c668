// The main-loop queue: order, the next frame, actions that queue more, active objects only.

#include "ads/ads_event_executor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vondra {
namespace {

using ::testing::ElementsAre;

// Checks the static queue that carries ad work to the main loop. ExecuteInUpdate only stores an
// action; the AdsEventExecutor component in the loaded scene runs the stored ones in the next
// engine frame, provided its object is active. The queue outlives a single test, so the fixture
// empties it on both sides. The actions append to a trace, which shows both order and timing.
constexpr float kFrame = 1.0f / 60.0f;

// Reads the flag under the queue's lock, as the fixture does when it resets it; the flag and the
// vector have to be changed together to agree.
bool queueEmpty() {
  std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
  return AdsEventExecutor::adEventsQueueEmpty;
}

class AdsEventExecutorTest : public ::testing::Test {
 protected:
  // Clears what an earlier test in the same process may have left before a scene with an executor
  // exists to run it.
  AdsEventExecutorTest() {
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  void SetUp() override {
    engine.loadSceneNow("Queue", [this](platform::Scene& scene) {
      holder = &scene.createObject("AdsManager");
      holder->addComponent<AdsEventExecutor>();
    });
    // The scene's first frame is spent here, so a frame run by a test is the one that drains its
    // actions.
    engine.frame(kFrame);
  }
  void TearDown() override {
    // Nothing queued here may outlive the test's locals.
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  void note(const std::string& what) { trace.push_back(what); }

  platform::DebugLog log;
  // Declared after log because it is constructed with a reference to it, and so is also destroyed
  // before it.
  platform::Engine engine{log};
  platform::GameObject* holder = nullptr;
  std::vector<std::string> trace;
};

TEST_F(AdsEventExecutorTest, ActionsRunInTheNextFrameInTheOrderQueued) {
  EXPECT_TRUE(queueEmpty());
  AdsEventExecutor::ExecuteInUpdate([this] { note("a"); });
  AdsEventExecutor::ExecuteInUpdate([this] { note("b"); });
  EXPECT_FALSE(queueEmpty());
  EXPECT_TRUE(trace.empty());
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("a", "b"));
  EXPECT_TRUE(queueEmpty());
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("a", "b"));  // each runs once
}

TEST_F(AdsEventExecutorTest, AnActionMayQueueMoreWhichRunsInTheFrameAfter) {
  AdsEventExecutor::ExecuteInUpdate([this] {
    note("first");
    AdsEventExecutor::ExecuteInUpdate([this] { note("queued by first"); });
  });
  AdsEventExecutor::ExecuteInUpdate([this] { note("second"); });
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("first", "second"));
  // The drain must not mark the queue empty over work added while it ran, or the nested action
  // would be left behind.
  EXPECT_FALSE(queueEmpty());
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("first", "second", "queued by first"));
}

TEST_F(AdsEventExecutorTest, NothingDrainsWhileItsObjectIsInactive) {
  AdsEventExecutor::ExecuteInUpdate([this] { note("a"); });
  holder->setActive(false);
  // Waiting does not drop the action: it survives these five frames and runs once the object is
  // active again.
  for (int i = 0; i < 5; ++i) engine.frame(kFrame);
  EXPECT_TRUE(trace.empty());
  holder->setActive(true);
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("a"));
}

TEST_F(AdsEventExecutorTest, InvokeInUpdateRunsTheEventsListenersInTheNextFrame) {
  {
    AdsEvent event;
    event.AddListener([this] { note("one"); });
    event.AddListener([this] { note("two"); });
    // The listeners must be kept apart from this event object, which goes out of scope before they
    // run.
    AdsEventExecutor::InvokeInUpdate(event);
  }  // the caller's event is gone before the frame
  EXPECT_TRUE(trace.empty());
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("one", "two"));
}

TEST_F(AdsEventExecutorTest, AFailingActionIsLoggedAndTheRestStillRun) {
  // Queued first on purpose: a drain that stopped at the exception would never reach the second
  // action.
  AdsEventExecutor::ExecuteInUpdate([] { throw std::runtime_error("broken ad work"); });
  AdsEventExecutor::ExecuteInUpdate([this] { note("after"); });
  engine.frame(kFrame);
  EXPECT_THAT(trace, ElementsAre("after"));
  EXPECT_EQ(log.count("broken ad work"), 1u);
}

}  // namespace
}  // namespace vondra
