// Delayed calls: a component's own operation, by name, after some scaled time.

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
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

// Notes the frame number of each call, so a test can check both how often an operation ran and in
// which frame.
class Caller : public Component {
  VONDRA_COMPONENT(Caller)

 public:
  void ping() {
    pings.push_back(engine().time().frameCount);
    // This second list belongs to the test, which can still read it after the component has been
    // destroyed.
    if (alsoInto != nullptr) alsoInto->push_back(engine().time().frameCount);
  }
  void pong() { pongs.push_back(engine().time().frameCount); }
  void fail() { throw std::runtime_error("bad call"); }

  std::vector<std::int64_t> pings;
  std::vector<std::int64_t> pongs;
  std::vector<std::int64_t>* alsoInto = nullptr;  // outlives the component
};

// The strings given to op() are the names that invoke, isInvoking and cancelInvoke work with. A
// method not registered here cannot be called by name.
const TypeInfo& Caller::staticType() {
  static const TypeInfo type = TypeBuilder<Caller>("Caller")
                                   .op("ping", &Caller::ping)
                                   .op("pong", &Caller::pong)
                                   .op("fail", &Caller::fail)
                                   .build();
  return type;
}

class DelayedCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setBuildList({{"Test",
                          [this](Scene& s) {
                            object = &s.createObject("A");
                            caller = &object->addComponent<Caller>();
                          }},
                         {"Other", {}}});
    // The scene is built at once, so object and caller are set before the test body starts. The
    // frame count is still zero, which lets the tests below read frame numbers as frames since the
    // request.
    engine.loadSceneNow(0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  DebugLog log;
  Engine engine{log};
  GameObject* object = nullptr;
  Caller* caller = nullptr;
};

// `frames` is how many frames after the request the call is due, given the delay and the time
// scale.
struct DelayCase {
  const char* name;
  float delay;
  float timeScale;
  int frames;
};

class DelayFrames : public DelayedCalls, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayFrames, RunAfterTheDelayInScaledTime) {
  engine.time().timeScale = GetParam().timeScale;
  // Five frames pass first, so the delay must count from the request and not from the start of the
  // engine. The six second case then lands on frame 5 + 360 = 365.
  frames(5);
  caller->invoke("ping", GetParam().delay);
  EXPECT_TRUE(caller->isInvoking("ping"));
  // Longer than the longest case of 360 frames, so a call that repeated after a short delay would
  // show up as a second entry.
  frames(400);
  EXPECT_THAT(caller->pings, ElementsAre(5 + GetParam().frames));
  EXPECT_FALSE(caller->isInvoking("ping"));
}

// At half speed each frame adds 1/120 s of scaled time, so one second takes 120 frames. A zero
// delay does not run inside invoke: it waits for the next frame, hence 1.
INSTANTIATE_TEST_SUITE_P(Delays, DelayFrames,
                         ::testing::Values(DelayCase{"one_second", 1.0f, 1.0f, 60},
                                           DelayCase{"six_seconds", 6.0f, 1.0f, 360},
                                           DelayCase{"half_speed", 1.0f, 0.5f, 120},
                                           DelayCase{"zero", 0.0f, 1.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DelayedCalls, DoNotRunWhileTheTimeScaleIsZero) {
  caller->invoke("ping", 0.5f);
  frames(10);
  engine.time().timeScale = 0.0f;
  frames(300);
  EXPECT_THAT(caller->pings, IsEmpty());
  engine.time().timeScale = 1.0f;
  // The half second needs 30 frames of running time. Ten passed before the pause and twenty pass
  // here, while the 300 paused frames still count as frames: 10 + 300 + 20 = 330.
  frames(20);
  EXPECT_THAT(caller->pings, ElementsAre(330));
}

// A second request for the same name is added beside the first and does not replace it. They fall
// due at frames 30 and 60, and the other 60 frames show that neither repeats.
TEST_F(DelayedCalls, EachRequestRunsOnce) {
  caller->invoke("ping", 0.5f);
  caller->invoke("ping", 1.0f);
  frames(120);
  EXPECT_THAT(caller->pings, ElementsAre(30, 60));
}

TEST_F(DelayedCalls, CancelByNameLeavesTheOthers) {
  caller->invoke("ping", 0.5f);
  caller->invoke("pong", 0.5f);
  caller->cancelInvoke("ping");
  EXPECT_FALSE(caller->isInvoking("ping"));
  EXPECT_TRUE(caller->isInvoking("pong"));
  frames(60);
  EXPECT_THAT(caller->pings, IsEmpty());
  EXPECT_THAT(caller->pongs, ElementsAre(30));
}

TEST_F(DelayedCalls, CancelWithoutANameCancelsAllOfTheComponent) {
  caller->invoke("ping", 0.5f);
  caller->invoke("pong", 0.5f);
  caller->cancelInvoke();
  frames(60);
  EXPECT_THAT(caller->pings, IsEmpty());
  EXPECT_THAT(caller->pongs, IsEmpty());
}

TEST_F(DelayedCalls, AnUnknownNameLogsOneLineAndSchedulesNothing) {
  caller->invoke("acitve", 6.0f);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.count("acitve"), 1u);
  EXPECT_FALSE(caller->isInvoking("acitve"));
  // Runs past the 360 frames that six seconds would take, to show that the bad name is reported at
  // the request and not again when the call would have been due.
  frames(400);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(DelayedCalls, AFailingCallIsLoggedAndTheFrameGoesOn) {
  caller->invoke("fail", 0.0f);
  caller->invoke("ping", 0.0f);
  // Both calls are due in the first frame, and the failing one was asked for first, so ping proves
  // that the exception did not stop the rest. The second frame shows that the failed call is not
  // tried again.
  EXPECT_NO_THROW(frames(2));
  EXPECT_EQ(log.count("bad call"), 1u);
  EXPECT_THAT(caller->pings, ElementsAre(1));
}

enum class Removal { DestroyComponent, DestroyObject, LoadAnotherScene };

class RemovedTarget : public DelayedCalls, public ::testing::WithParamInterface<Removal> {};

// Each way of removal only takes effect at the end of a frame, well before the call is due at
// frame 30. The call must then be dropped without a log line.
TEST_P(RemovedTarget, ACallWhoseComponentIsGoneDoesNotRun) {
  std::vector<std::int64_t> pings;
  caller->alsoInto = &pings;
  caller->invoke("ping", 0.5f);
  switch (GetParam()) {
    case Removal::DestroyComponent:
      engine.destroy(*caller);
      break;
    case Removal::DestroyObject:
      engine.destroy(*object);
      break;
    case Removal::LoadAnotherScene:
      engine.loadScene("Other");
      break;
  }
  // The component is still alive here because removal is deferred. After the frames below `caller`
  // dangles, so only the handle and the test's own list may be read.
  const Handle<Component> target = caller->handle();
  EXPECT_NO_THROW(frames(60));
  EXPECT_FALSE(target);
  EXPECT_THAT(pings, IsEmpty());
  EXPECT_TRUE(log.lines().empty());
}

// Gives the parameter a readable test name. The return after the switch serves a value that
// matches no enumerator.
const char* nameOf(Removal way) {
  switch (way) {
    case Removal::DestroyComponent:
      return "DestroyComponent";
    case Removal::DestroyObject:
      return "DestroyObject";
    case Removal::LoadAnotherScene:
      return "LoadAnotherScene";
  }
  return "unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovedTarget,
                         ::testing::Values(Removal::DestroyComponent, Removal::DestroyObject,
                                           Removal::LoadAnotherScene),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace vondra::platform
