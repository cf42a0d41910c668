// Timed sequences: when they run, when they resume, when they end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "support/case_name.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using Steps = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Counts its updates; the sequences below belong to it.
class Host : public Component {
  VONDRA_COMPONENT(Host)

 public:
  void onUpdate() override { ++updates; }
  // Public so that tests can read it directly; it tells whether the component itself kept running,
  // apart from its sequences.
  int updates = 0;
};

const TypeInfo& Host::staticType() {
  static const TypeInfo type = TypeBuilder<Host>("Host").build();
  return type;
}

// "before", the wait, then "after" and the frame it resumed in.
Sequence markAround(SequenceWait pause, Steps* steps, std::int64_t* resumedAt, Engine* engine) {
  // Calling the function does not run this yet: the body begins inside startSequence(). A sequence
  // that is refused therefore leaves no "before" behind.
  steps->push_back("before");
  co_await pause;
  *resumedAt = engine->time().frameCount;
  steps->push_back("after");
}

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [this](Scene& s) {
      object = &s.createObject("A");
      host = &object->addComponent<Host>();
      child = &s.createObject("Child", object);
      childHost = &child->addComponent<Host>();
    });
  }
  // Hands the sequence the addresses of fixture members, which are declared before the engine and
  // so are destroyed after it. The outcome is read from steps and resumedAt; a test that needs a
  // second sequence passes its own pair.
  SequenceId startMark(Host& owner, SequenceWait pause) {
    return owner.startSequence(markAround(pause, &steps, &resumedAt, &engine));
  }
  // Frames until the sequence resumed (or `limit` frames).
  int framesUntilResumed(float frameLength, int limit = 1000) {
    // Counts from this call, not from the start of the wait. With a wait of 30 frames of which one
    // has already passed, the result is 29. If the limit runs out, the result is -1.
    for (int n = 1; n <= limit; ++n) {
      engine.frame(frameLength);
      if (resumedAt >= 0) return n;
    }
    return -1;
  }

  Steps steps;
  // -1 means not resumed yet. Frame counts are not negative, so it cannot be mistaken for a real
  // frame.
  std::int64_t resumedAt = -1;
  DebugLog log;
  Engine engine{log};
  GameObject* object = nullptr;
  GameObject* child = nullptr;
  Host* host = nullptr;
  Host* childHost = nullptr;
};

TEST_F(Sequences, StepsBeforeTheFirstWaitRunInTheStartCall) {
  startMark(*host, wait(1.0f));
  EXPECT_THAT(steps, ElementsAre("before"));
  EXPECT_EQ(engine.runningSequenceCount(), 1u);
}

TEST_F(Sequences, ASequenceWithoutWaitsEndsInTheStartCall) {
  // The lambda captures nothing and takes the pointer as a parameter. Captures live in the lambda
  // object, which may be gone when a sequence resumes, while parameters are kept in the
  // coroutine's own frame.
  auto straight = [](Steps* s) -> Sequence {
    s->push_back("all");
    co_return;
  };
  host->startSequence(straight(&steps));
  EXPECT_THAT(steps, ElementsAre("all"));
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

struct WaitCase {
  const char* name;
  SequenceWait pause;
  float fps;
  float timeScale;
  int frames;  // frames after the wait began in which it resumes
};

class WaitFrames : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitFrames, ResumesInTheFirstFrameWhoseTimeAdvancedEnough) {
  const WaitCase& c = GetParam();
  // Set before the warm-up frames, so in the paused cases game time has not moved at all when the
  // wait begins, although the frame count has.
  engine.time().timeScale = c.timeScale;
  for (int i = 0; i < 7; ++i) engine.frame(1.0f / c.fps);  // the wait starts mid-game
  const std::int64_t begun = engine.time().frameCount;
  startMark(*host, c.pause);
  framesUntilResumed(1.0f / c.fps);
  // The difference is used because the count already stands at 7 when the wait begins.
  EXPECT_EQ(resumedAt - begun, c.frames);
  EXPECT_THAT(steps, ElementsAre("before", "after"));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitFrames,
    ::testing::Values(WaitCase{"two_and_a_half_seconds", wait(2.5f), 60, 1.0f, 150},
                      WaitCase{"one_second", wait(1.0f), 60, 1.0f, 60},
                      WaitCase{"half_a_second_at_30_fps", wait(0.5f), 30, 1.0f, 15},
                      WaitCase{"one_second_at_half_speed", wait(1.0f), 60, 0.5f, 120},
                      WaitCase{"exactly_one_frame", wait(1.0f / 60.0f), 60, 1.0f, 1},
                      WaitCase{"just_over_one_frame", wait(0.017f), 60, 1.0f, 2},
                      WaitCase{"less_than_a_frame", wait(0.001f), 60, 1.0f, 1},
                      WaitCase{"zero", wait(0.0f), 60, 1.0f, 1},
                      WaitCase{"next_frame", nextFrame(), 60, 1.0f, 1},
                      WaitCase{"next_frame_while_paused", nextFrame(), 60, 0.0f, 1},
                      WaitCase{"realtime", waitRealtime(0.5f), 60, 1.0f, 30},
                      WaitCase{"realtime_while_paused", waitRealtime(0.5f), 60, 0.0f, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, WaitStandsStillAtTimeScaleZeroAndGoesOnWhenTheScaleReturns) {
  startMark(*host, wait(1.0f));
  for (int i = 0; i < 30; ++i) engine.frame(kFrame);
  engine.time().timeScale = 0.0f;
  // 300 frames are five seconds of real time, far more than the half second still to wait, so a
  // wait measured in real time would have ended here.
  for (int i = 0; i < 300; ++i) engine.frame(kFrame);
  EXPECT_EQ(resumedAt, -1);
  engine.time().timeScale = 1.0f;
  // Half of the 60 frames were served before the pause and they still count, which leaves 30.
  EXPECT_EQ(framesUntilResumed(kFrame), 30);
}

TEST_F(Sequences, ConsecutiveWaitsDoNotDrift) {
  std::vector<std::int64_t> marks;
  auto tenTicks = [](Engine* e, std::vector<std::int64_t>* out) -> Sequence {
    for (int i = 0; i < 10; ++i) {
      co_await wait(0.1f);
      out->push_back(e->time().frameCount);
    }
  };
  host->startSequence(tenTicks(&engine, &marks));
  for (int i = 0; i < 100; ++i) engine.frame(kFrame);
  // 0.1 s is six frames at 60 fps, so ten waits end at frame 60. Float rounding must not push a
  // wait into a seventh frame, since that would shift the marks after it as well.
  EXPECT_THAT(marks, ElementsAre(6, 12, 18, 24, 30, 36, 42, 48, 54, 60));
}

TEST_F(Sequences, APolledConditionResumesInTheFrameItHoldsAndKeepsWhatItHolds) {
  auto ready = std::make_shared<bool>(false);
  // The flag is passed by value, so the coroutine's frame owns a share of it for as long as the
  // sequence exists.
  auto untilReady = [](std::shared_ptr<bool> flag, Steps* s) -> Sequence {
    while (!*flag) co_await nextFrame();
    s->push_back("ready");
  };
  host->startSequence(untilReady(ready, &steps));
  for (int i = 0; i < 10; ++i) engine.frame(kFrame);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(ready.use_count(), 2);  // the waiting sequence holds exactly one share
  *ready = true;
  engine.frame(kFrame);
  EXPECT_THAT(steps, ElementsAre("ready"));
  // Back to the test's own share: a finished sequence is destroyed along with its parameters
  // instead of being kept by the engine.
  EXPECT_EQ(ready.use_count(), 1);
}

TEST_F(Sequences, SequencesOfAnObjectThatStopsBeingActiveEndAndDoNotResumeWhenShown) {
  startMark(*host, wait(0.5f));
  std::int64_t childResumed = -1;
  Steps childSteps;
  childHost->startSequence(markAround(wait(0.5f), &childSteps, &childResumed, &engine));
  engine.frame(kFrame);

  // Hiding the parent also ends the child's sequence, because the child is no longer active in the
  // hierarchy.
  object->setActive(false);
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
  for (int i = 0; i < 60; ++i) engine.frame(kFrame);
  object->setActive(true);
  // Each wait needed 30 frames. Running 60 while hidden and 60 after showing rules out both a
  // hidden resume and one that was merely put off.
  for (int i = 0; i < 60; ++i) engine.frame(kFrame);
  EXPECT_THAT(steps, ElementsAre("before"));
  EXPECT_THAT(childSteps, ElementsAre("before"));
}

TEST_F(Sequences, AnInactiveObjectStartsNoSequenceAndSaysSo) {
  object->setActive(false);
  // 0 is the id returned when nothing was started. The wait of zero would have resumed in the next
  // frame, had the sequence been accepted.
  EXPECT_EQ(startMark(*host, wait(0.0f)), 0u);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
  EXPECT_EQ(log.count("inactive"), 1u);
}

TEST_F(Sequences, DisablingTheComponentStopsItsUpdatesButNotItsSequences) {
  startMark(*host, wait(0.5f));
  engine.frame(kFrame);
  const int updatesBefore = host->updates;
  host->setEnabled(false);
  // 0.5 s is 30 frames, and one has passed before the component was disabled. Sequences depend on
  // the object being active, not on the component being enabled.
  EXPECT_EQ(framesUntilResumed(kFrame), 29);
  EXPECT_EQ(host->updates, updatesBefore);
}

TEST_F(Sequences, StopSequenceEndsOnlyThatOne) {
  const SequenceId first = startMark(*host, wait(0.5f));
  std::int64_t otherResumed = -1;
  Steps otherSteps;
  host->startSequence(markAround(wait(0.5f), &otherSteps, &otherResumed, &engine));
  host->stopSequence(first);
  // 40 frames go past the 30 that both waits need, so the missing "after" of the first one comes
  // from the stop and not from a lack of time.
  for (int i = 0; i < 40; ++i) engine.frame(kFrame);
  EXPECT_THAT(steps, ElementsAre("before"));
  EXPECT_THAT(otherSteps, ElementsAre("before", "after"));
}

// Ways a sequence stops its own object or itself in the middle of a step.
enum class SelfStop { Hide, HideAfterAWait, DestroyObjectAfterAWait, StopAllAfterAWait };

Sequence stopsItself(Host* owner, SelfStop how, Steps* steps) {
  // Hide stops the object while startSequence() is still on the call stack; the other ways do it
  // while a frame is resuming the sequence. The engine must not free the coroutine during the step
  // in either situation.
  if (how != SelfStop::Hide) co_await nextFrame();
  steps->push_back("stopping");
  switch (how) {
    case SelfStop::Hide:
    case SelfStop::HideAfterAWait:
      owner->gameObject().setActive(false);
      break;
    case SelfStop::DestroyObjectAfterAWait:
      owner->engine().destroy(owner->gameObject());
      break;
    case SelfStop::StopAllAfterAWait:
      owner->stopAllSequences();
      break;
  }
  steps->push_back("rest of the step");
  // The sequence is already marked as ended when it reaches this wait, so it does not come back
  // from it. The 120 frames in the test are twice the second asked for here.
  co_await wait(1.0f);
  steps->push_back("never");
}

class SelfStopping : public Sequences, public ::testing::WithParamInterface<SelfStop> {};

TEST_P(SelfStopping, TheRestOfTheStepRunsThenTheSequenceEnds) {
  // In the destroying case host and object are stale after the first frame, so the checks use
  // nothing but steps and the engine.
  host->startSequence(stopsItself(host, GetParam(), &steps));
  for (int i = 0; i < 120; ++i) engine.frame(kFrame);
  EXPECT_THAT(steps, ElementsAre("stopping", "rest of the step"));
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

const char* nameOf(SelfStop way) {
  switch (way) {
    case SelfStop::Hide:
      return "Hide";
    case SelfStop::HideAfterAWait:
      return "HideAfterAWait";
    case SelfStop::DestroyObjectAfterAWait:
      return "DestroyObjectAfterAWait";
    case SelfStop::StopAllAfterAWait:
      return "StopAllAfterAWait";
  }
  // Reached just for a value outside the enumerators. Leaving out a default case lets a compiler
  // warn when a new enumerator has no name here.
  return "unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, SelfStopping,
                         ::testing::Values(SelfStop::Hide, SelfStop::HideAfterAWait,
                                           SelfStop::DestroyObjectAfterAWait,
                                           SelfStop::StopAllAfterAWait),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

Sequence failing(bool waitFirst, bool standardError) {
  // The co_await makes the whole function a coroutine, even when it is skipped. With waitFirst
  // false the exception is thrown inside startSequence(), otherwise inside a frame.
  if (waitFirst) co_await nextFrame();
  if (standardError) throw std::runtime_error("engine stalled");
  throw 42;
}

// The unnamed namespace keeps this type apart from the struct of the same name in the hook failure
// tests.
struct FailureCase {
  const char* name;
  bool waitFirst;
  bool standardError;
};

class SequenceFailures : public Sequences, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SequenceFailures, AreLoggedOnceAndEndTheSequence) {
  const FailureCase& c = GetParam();
  // Covers the case that fails before its first wait, where the exception arises in this very call
  // and must not reach the caller.
  EXPECT_NO_THROW(host->startSequence(failing(c.waitFirst, c.standardError)));
  EXPECT_NO_THROW(for (int i = 0; i < 3; ++i) engine.frame(kFrame));
  EXPECT_EQ(log.count("error"), 1u);
  if (c.standardError) {
    EXPECT_EQ(log.count("engine stalled"), 1u);
  }
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
  EXPECT_EQ(host->updates, 3);  // the frames went on
}

INSTANTIATE_TEST_SUITE_P(Failures, SequenceFailures,
                         ::testing::Values(FailureCase{"at_start", false, true},
                                           FailureCase{"after_a_wait", true, true},
                                           FailureCase{"not_a_standard_error", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, SequenceStartedInsideASequenceRunsToItsFirstWaitAtOnce) {
  auto outer = [](Host* h, Steps* s, std::int64_t* at, Engine* e) -> Sequence {
    co_await nextFrame();
    s->push_back("outer");
    // The inner sequence is added while the engine is in the middle of resuming the outer one. It
    // runs to its wait before this call returns, which puts "before" between the two outer lines.
    h->startSequence(markAround(wait(0.0f), s, at, e));
    s->push_back("outer again");
  };
  host->startSequence(outer(host, &steps, &resumedAt, &engine));
  engine.frame(kFrame);
  EXPECT_THAT(steps, ElementsAre("outer", "before", "outer again"));
  engine.frame(kFrame);
  EXPECT_THAT(steps, ElementsAre("outer", "before", "outer again", "after"));
  // Started in frame 1 with a wait of zero, the inner sequence resumes in frame 2 and not later in
  // the frame that started it.
  EXPECT_EQ(resumedAt, 2);
}

}  // namespace
}  // namespace vondra::platform
