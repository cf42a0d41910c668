// The steps of one frame, in order: time, starts, physics, updates, sequences, delayed calls,
// late updates, drawing, destruction, scene load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// The line is taken by value because the coroutine frame must own it: the caller's argument is
// gone by the time the sequence resumes. The trace is a plain pointer, so it has to outlive the
// sequence.
Sequence noteNextFrame(Trace* trace, std::string line) {
  co_await nextFrame();
  trace->push_back(std::move(line));
}

// Frame 1: starts, asks for a sequence and a delayed call that fall due in frame 2, and adds
// `Joiner` whose start is then pending. Frame 2: asks for a scene load in its update and for
// the joiner's destruction in its late update.
class Director : public Component {
  VONDRA_COMPONENT(Director)

 public:
  explicit Director(Trace& trace) : trace_(&trace) {}
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;
  void onDisable() override { trace_->push_back("director.disable"); }
  void onDestroy() override { trace_->push_back("director.destroy"); }
  void ping() { trace_->push_back("director.ping"); }

  std::int64_t frameSeenInUpdate = 0;
  float deltaSeenInUpdate = 0.0f;

 private:
  Trace* trace_;
  Component* joiner_ = nullptr;
};

// Added during the updates of frame 1, after that frame's starts have run. It therefore has no
// start, update or late update until frame 2, at whose end it is destroyed.
class Joiner : public Component {
  VONDRA_COMPONENT(Joiner)

 public:
  explicit Joiner(Trace& trace) : trace_(&trace) {}
  void onStart() override { trace_->push_back("joiner.start"); }
  void onUpdate() override { trace_->push_back("joiner.update"); }
  void onLateUpdate() override { trace_->push_back("joiner.late"); }
  void onDisable() override { trace_->push_back("joiner.disable"); }
  void onDestroy() override { trace_->push_back("joiner.destroy"); }

 private:
  Trace* trace_;
};

// Notes only its creation and enabling, which marks the moment the second scene is built relative
// to the teardown of the first.
class Newcomer : public Component {
  VONDRA_COMPONENT(Newcomer)

 public:
  explicit Newcomer(Trace& trace) : trace_(&trace) {}
  void onCreate() override { trace_->push_back("newcomer.create"); }
  void onEnable() override { trace_->push_back("newcomer.enable"); }

 private:
  Trace* trace_;
};

const TypeInfo& Director::staticType() {
  static const TypeInfo type =
      TypeBuilder<Director>("Director").op("ping", &Director::ping).build();
  return type;
}
const TypeInfo& Joiner::staticType() {
  static const TypeInfo type = TypeBuilder<Joiner>("Joiner").build();
  return type;
}
const TypeInfo& Newcomer::staticType() {
  static const TypeInfo type = TypeBuilder<Newcomer>("Newcomer").build();
  return type;
}

void Director::onStart() {
  trace_->push_back("director.start");
  // The sequence waits at its first co_await until frame 2. The zero delay call below also falls
  // due in frame 2, so that frame shows sequences running ahead of delayed calls.
  startSequence(noteNextFrame(trace_, "director.sequence"));
  invoke("ping", 0.0f);
}

void Director::onUpdate() {
  trace_->push_back("director.update");
  frameSeenInUpdate = engine().time().frameCount;
  deltaSeenInUpdate = engine().time().deltaTime;
  if (frameSeenInUpdate == 1)
    joiner_ = &gameObject().scene().createObject("Joiner").addComponent<Joiner>(*trace_);
  // This only queues the load. The late updates and drawing of frame 2 still run on the old scene,
  // and the swap comes last.
  if (frameSeenInUpdate == 2) engine().loadScene("Next");
}

void Director::onLateUpdate() {
  trace_->push_back("director.late");
  // joiner_ was set in frame 1, so it can be used here. The destruction is queued as well and
  // carried out after drawing.
  if (engine().time().frameCount == 2) engine().destroy(joiner_->gameObject());
}

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.setBuildList({
        {"First",
         [this](Scene& s) { director = &s.createObject("D").addComponent<Director>(trace); }},
        {"Next", [this](Scene& s) { s.createObject("N").addComponent<Newcomer>(trace); }},
    });
    // The step length is ignored here; only the place of the physics step among the other entries
    // matters.
    engine.setPhysicsStep([this](float) { trace.push_back("physics"); });
    engine.setRenderCallback([this] { trace.push_back("render"); });
    // Nothing is traced during this load, since Director notes neither its creation nor its
    // enabling. The trace is thus empty when a test begins.
    engine.loadSceneNow(0);
  }

  Trace trace;  // outlives the engine, whose teardown still runs hooks
  DebugLog log;
  Engine engine{log};
  Director* director = nullptr;
};

TEST_F(FrameOrder, OneFrameRunsItsStepsInOrder) {
  engine.frame(kFrame);  // 1/60 s: not yet a physics step of 0.02 s
  // std::exchange hands over the entries and leaves the trace empty, so the next check sees frame
  // 2 alone.
  EXPECT_THAT(std::exchange(trace, {}),
              ElementsAre("director.start", "director.update", "director.late", "render"));

  // Now 2/60 s, about 0.033 s, have built up, enough for one physics step. The joiner's disable
  // and destroy come before the director's because queued destruction is done before the scene
  // load tears down the rest.
  engine.frame(kFrame);
  EXPECT_THAT(trace,
              ElementsAre("joiner.start", "physics", "director.update", "joiner.update",
                          "director.sequence", "director.ping", "director.late", "joiner.late",
                          "render", "joiner.disable", "joiner.destroy", "director.disable",
                          "director.destroy", "newcomer.create", "newcomer.enable"));
  EXPECT_EQ(engine.activeScene().name(), "Next");
}

TEST_F(FrameOrder, TimeAdvancesBeforeTheHooksSeeIt) {
  engine.time().timeScale = 0.5f;
  engine.frame(0.1f);
  EXPECT_EQ(director->frameSeenInUpdate, 1);
  // 0.1 s at half scale is 0.05 s. The hook ran in frame 1 and already saw the new frame number
  // and delta.
  EXPECT_FLOAT_EQ(director->deltaSeenInUpdate, 0.05f);
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 0.1f);
  // The expected value is multiplied in float and then widened, because 0.05 written as a double
  // differs from it by more than this comparison allows.
  EXPECT_DOUBLE_EQ(engine.time().time, static_cast<double>(0.1f * 0.5f));
  EXPECT_DOUBLE_EQ(engine.time().unscaledTime, static_cast<double>(0.1f));
}

// `frames` holds the real length of each frame, and `stepsPerFrame` the number of physics steps
// expected in the frame at the same position.
struct PhysicsCase {
  const char* name;
  float timeScale;
  std::vector<float> frames;
  std::vector<int> stepsPerFrame;
};

class PhysicsSteps : public ::testing::TestWithParam<PhysicsCase> {};

TEST_P(PhysicsSteps, FixedStepsOfScaledTime) {
  DebugLog log;
  Engine engine(log);
  engine.loadSceneNow("Empty", {});
  int steps = 0;
  float stepLength = 0.0f;
  engine.setPhysicsStep([&](float dt) {
    ++steps;
    stepLength = dt;
  });
  engine.time().timeScale = GetParam().timeScale;
  std::vector<int> seen;
  for (float length : GetParam().frames) {
    // Reset before each frame so that `seen` holds a count per frame and not a running total.
    steps = 0;
    engine.frame(length);
    seen.push_back(steps);
  }
  EXPECT_EQ(seen, GetParam().stepsPerFrame);
  // `steps` now holds the count of the last frame. The paused case has no step at all, so there is
  // no step length to check.
  if (steps > 0) {
    EXPECT_FLOAT_EQ(stepLength, 0.02f);
  }
}

// Time left over carries into the next frame. In "carry", 0.05 s gives 2 steps and leaves 0.01;
// 0.06 gives 3 and leaves nothing; 0.05 gives 2 again. In "sixty", 0.0167 s is too short, and from
// then on the remainder plus a frame is enough for one step each time.
INSTANTIATE_TEST_SUITE_P(
    Frames, PhysicsSteps,
    ::testing::Values(PhysicsCase{"carry", 1.0f, {0.05f, 0.05f, 0.05f}, {2, 3, 2}},
                      PhysicsCase{"sixty", 1.0f, {kFrame, kFrame, kFrame, kFrame}, {0, 1, 1, 1}},
                      PhysicsCase{"half_speed", 0.5f, {0.04f, 0.04f, 0.04f}, {1, 1, 1}},
                      PhysicsCase{"paused", 0.0f, {0.1f, 0.1f}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra::platform
