// Scene loads: when a requested load takes effect, what the old scene gets, what survives.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Trace = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Writes "label.hook". `goNext` asks for the scene "Next" and then notes the scene still loaded,
// as an operation that loads a scene and then records an event does.
class Stage : public Component {
  VONDRA_COMPONENT(Stage)

 public:
  Stage(Trace& trace, std::string label) : trace_(&trace), label_(std::move(label)) {}
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  // The order of the two lines is the point: the name is read after the request, so the trace
  // shows which scene was active once loadScene returned.
  void goNext() {
    engine().loadScene("Next");
    note("still in " + engine().activeScene().name());
  }
  void ping() { note("ping"); }

 private:
  void note(const std::string& what) { trace_->push_back(label_ + "." + what); }
  Trace* trace_;
  std::string label_;
};

const TypeInfo& Stage::staticType() {
  static const TypeInfo type =
      TypeBuilder<Stage>("Stage").op("goNext", &Stage::goNext).op("ping", &Stage::ping).build();
  return type;
}

// The label is taken by value because a coroutine keeps its parameters in its own frame; a
// reference to a temporary would dangle after the first wait. The loop has no exit, so the
// sequence ends only when it is ended from outside.
Sequence markEverySecond(Trace* trace, std::string line) {
  for (;;) {
    co_await wait(1.0f);
    trace->push_back(line);
  }
}

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The position in this list is the build index: "Old" is 0 and "Next" is 1. The builders run
    // again on each load of their scene.
    engine.setBuildList({
        {"Old",
         [this](Scene& s) {
           // Reassigned whenever "Old" is built. After "Next" has been loaded the pointer is
           // stale, so tests that look at the old component later take a handle first.
           loader = &s.createObject("Loader").addComponent<Stage>(trace, "loader");
           s.createObject("Later").addComponent<Stage>(trace, "later");
         }},
        {"Next", [this](Scene& s) { s.createObject("Fresh").addComponent<Stage>(trace, "fresh"); }},
    });
    engine.loadSceneNow(0);
  }
  Trace take() { return std::exchange(trace, {}); }

  Trace trace;  // outlives the engine, whose teardown still runs hooks
  DebugLog log;
  Engine engine{log};
  Stage* loader = nullptr;
};

TEST_F(Scenes, ALoadAskedForInAnOperationTakesEffectAfterTheFrame) {
  engine.frame(kFrame);
  // The method is found by the name registered in staticType(). A delay of zero does not run it
  // here but in the next frame, after the updates and before the late updates.
  loader->invoke("goNext", 0.0f);
  take();

  engine.frame(kFrame);
  // The frame is finished in the old scene first, late updates included. Then both disables run,
  // then both destroys, and after that the new scene is built. Its start waits for the next frame.
  EXPECT_THAT(take(),
              ElementsAre("loader.update", "later.update", "loader.still in Old", "loader.late",
                          "later.late", "loader.disable", "later.disable", "loader.destroy",
                          "later.destroy", "fresh.create", "fresh.enable"));
  EXPECT_EQ(engine.activeScene().name(), "Next");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
  EXPECT_EQ(engine.find("Loader"), nullptr);
  EXPECT_FALSE(engine.loadPending());

  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("fresh.start", "fresh.update", "fresh.late"));
}

TEST_F(Scenes, ALoadAtOnceAskedForByAHookWaitsForTheEndOfTheFrame) {
  // A local class without the component macro is enough here, since the test does not look its
  // type up by name.
  struct Impatient : Component {
    void onUpdate() override {
      // Loading on the spot would destroy the objects whose updates are being run, this one
      // included, so inside a hook the call has to act like loadScene().
      if (engine().time().frameCount == 2) engine().loadSceneNow(1);
    }
  };
  engine.activeScene().findPath("Loader")->addComponent<Impatient>();
  engine.frame(kFrame);
  take();
  EXPECT_NO_THROW(engine.frame(kFrame));
  EXPECT_THAT(take(), ElementsAre("loader.update", "later.update", "loader.late", "later.late",
                                  "loader.disable", "later.disable", "loader.destroy",
                                  "later.destroy", "fresh.create", "fresh.enable"));
  EXPECT_EQ(engine.activeScene().name(), "Next");
}

TEST_F(Scenes, PersistentObjectsStayAndKeepRunning) {
  GameObject& keeper = engine.activeScene().createObject("Keeper");
  engine.activeScene().createObject("Part", &keeper);
  Stage& stage = keeper.addComponent<Stage>(trace, "keeper");
  engine.dontDestroyOnLoad(*keeper.findChild("Part"));  // takes the whole tree
  stage.startSequence(markEverySecond(&trace, "keeper.second"));
  // With waits of 1 s and 1.5 s, the sequence is due at about frame 60 and the ping at about frame
  // 90. Two frames pass before the hundred below, so both fall within them.
  stage.invoke("ping", 1.5f);
  engine.frame(kFrame);

  engine.loadScene("Next");
  engine.frame(kFrame);
  take();
  for (int i = 0; i < 100; ++i) engine.frame(kFrame);

  const Trace seen = take();
  EXPECT_THAT(seen, Not(Contains("keeper.disable")));
  EXPECT_THAT(seen, Not(Contains("keeper.destroy")));
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "keeper.update"), 100);
  EXPECT_THAT(seen, Contains("keeper.second"));
  EXPECT_THAT(seen, Contains("keeper.ping"));
  // The address is compared, so it is the same object that stayed and not a copy rebuilt in the
  // new scene.
  EXPECT_EQ(engine.find("Keeper"), &keeper);
  EXPECT_EQ(&keeper.scene(), &engine.persistentScene());
  EXPECT_EQ(&keeper.findChild("Part")->scene(), &engine.persistentScene());

  engine.loadSceneNow(0);  // and the next load too
  EXPECT_EQ(engine.find("Keeper"), &keeper);
  // The one sequence is the keeper's. The builder of "Old" starts none, so a higher count would
  // mean that it had been started again.
  EXPECT_EQ(engine.runningSequenceCount(), 1u);
}

TEST_F(Scenes, UnloadEndsTheOldScenesSequencesAndDelayedCalls) {
  loader->startSequence(markEverySecond(&trace, "loader.second"));
  loader->invoke("ping", 1.0f);
  // loader itself is stale after the load below, so the handle is the way to ask whether the
  // component is gone.
  const Handle<Component> old = loader->handle();
  engine.loadSceneNow(1);
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
  EXPECT_FALSE(old);
  take();
  // 120 frames are two seconds, twice the delay of both the sequence and the call, so either would
  // have shown up had it survived.
  for (int i = 0; i < 120; ++i) engine.frame(kFrame);
  EXPECT_THAT(trace, Not(Contains("loader.second")));
  EXPECT_THAT(trace, Not(Contains("loader.ping")));
}

TEST_F(Scenes, ReloadingASceneBuildsItAfresh) {
  const Handle<Component> first = loader->handle();
  engine.frame(kFrame);
  engine.loadSceneNow(0);
  // The builder makes two objects, Loader and Later. A count of 4 would mean that the old pair had
  // been left in the scene.
  EXPECT_EQ(engine.activeScene().objects().size(), 2u);
  EXPECT_FALSE(first);
  // The builder has pointed loader at the new component, while the handle to the first one stays
  // false and does not pass over to its successor.
  EXPECT_TRUE(loader->handle());
  EXPECT_THAT(take(), Contains("loader.destroy"));
  engine.frame(kFrame);
  EXPECT_THAT(take(), Contains("loader.start"));
}

struct UnknownScene {
  const char* name;
  std::function<void(Engine&)> ask;
};

// The plain fixture is joined with the parameter interface, so these cases share the set-up of the
// TEST_F tests without making those parameterized.
class UnknownScenes : public Scenes, public ::testing::WithParamInterface<UnknownScene> {};

TEST_P(UnknownScenes, AreLoggedInOneLineAndIgnored) {
  GetParam().ask(engine);
  // The set-up has already loaded a scene by now, so the count of one also shows that a successful
  // load logs nothing.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(engine.loadPending());
  engine.frame(kFrame);
  EXPECT_EQ(engine.activeScene().name(), "Old");
  EXPECT_NE(engine.find("Loader"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, UnknownScenes,
    ::testing::Values(UnknownScene{"by_name", [](Engine& e) { e.loadScene("Nowhere"); }},
                      UnknownScene{"by_index", [](Engine& e) { e.loadScene(7); }},
                      UnknownScene{"negative_index", [](Engine& e) { e.loadScene(-1); }},
                      UnknownScene{"at_once", [](Engine& e) { e.loadSceneNow(9); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scenes, ObjectsMadeByUnloadHooksGoWithTheScene) {
  struct Spawner : Component {
    void onDestroy() override {
      // The debris carries a Spawner of its own, so destroying it makes more debris. An unload
      // that simply repeated until the scene was empty would not end.
      scene().createObject("Debris").addComponent<Spawner>();
      engine().instantiate([](GameObject&) {}, "Smoke");
    }
  };
  engine.activeScene().createObject("Crate").addComponent<Spawner>();
  engine.loadSceneNow(1);
  EXPECT_EQ(engine.find("Debris"), nullptr);
  EXPECT_EQ(engine.find("Smoke"), nullptr);
  // The new scene has to be built normally after all that, and the frames below must find no
  // leftovers to trip over.
  EXPECT_NE(engine.find("Fresh"), nullptr);
  EXPECT_NO_THROW(for (int i = 0; i < 3; ++i) engine.frame(kFrame));
}

}  // namespace
}  // namespace vondra::platform
