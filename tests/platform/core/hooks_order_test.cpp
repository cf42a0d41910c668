// When each engine hook runs: scene load, activation, enabling, start, updates, and hooks that
// change the hierarchy while the engine walks it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

constexpr float kFrame = 1.0f / 60.0f;

// Writes "label.hook" for each hook, then runs what the test attached to that hook.
class Recorder : public Component {
  VONDRA_COMPONENT(Recorder)

 public:
  // The trace is kept by address and must outlive the component, because disable and destroy hooks
  // still write to it during teardown.
  Recorder(Trace& trace, std::string label) : trace_(&trace), label_(std::move(label)) {}

  // Keyed by the short names passed to note(), such as "update", not by method names such as
  // "onUpdate". A key that matches no hook is silently ignored.
  std::map<std::string, std::function<void()>> actions;

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const std::string& hook) {
    // The line is written before the action runs, so hooks set off by the action appear after the
    // hook that caused them, as in "actor.update", "hide.disable".
    trace_->push_back(label_ + "." + hook);
    if (auto it = actions.find(hook); it != actions.end()) {
      const auto action = it->second;  // the action may change the table
      action();
    }
  }
  Trace* trace_;
  std::string label_;
};

const TypeInfo& Recorder::staticType() {
  static const TypeInfo type = TypeBuilder<Recorder>("Recorder").build();
  return type;
}

class HooksOrder : public ::testing::Test {
 protected:
  // Returns the lines gathered so far and leaves the trace empty, so the next expectation sees
  // just what happened since. Tests also call it for its side effect, to drop lines they do not
  // check.
  Trace take() { return std::exchange(trace, {}); }
  // While a scene is being built the new component's hooks are held back, so an action attached to
  // the returned Recorder can still catch "create". On an active object at run time, create and
  // enable have already run when this returns.
  Recorder& record(GameObject& object, std::string label) {
    return object.addComponent<Recorder>(trace, std::move(label));
  }

  Trace trace;  // outlives the engine, whose teardown still runs hooks
  DebugLog log;
  Engine engine{log};
};

TEST_F(HooksOrder, LoadBuildsEverythingThenCreatesAndEnablesEachComponentInCreationOrder) {
  // 99 is a value the build function cannot leave behind, so the check for 0 also proves that the
  // function ran.
  std::size_t hooksWhileBuilding = 99;
  engine.loadSceneNow("Test", [&](Scene& s) {
    auto& a = s.createObject("A");
    record(a, "a1");
    auto& b = s.createObject("B");
    record(b, "b1").setEnabled(false);
    record(a, "a2");
    hooksWhileBuilding = trace.size();
  });
  EXPECT_EQ(hooksWhileBuilding, 0u);
  // The order follows the components, not their objects: a2 was added to A after b1 was added to
  // B, so it comes after b1. The disabled b1 gets its create but no enable.
  EXPECT_THAT(take(), ElementsAre("a1.create", "a1.enable", "b1.create", "a2.create", "a2.enable"));

  engine.frame(kFrame);
  // Both starts come before the first update, and b1, still disabled, gets neither.
  EXPECT_THAT(take(), ElementsAre("a1.start", "a2.start", "a1.update", "a2.update"));
}

TEST_F(HooksOrder, EveryCreateOfTheSceneRunsBeforeAnyStart) {
  // The first component's start reads what the last one set up in its create.
  bool lastCreated = false;
  bool sawLastCreated = false;
  engine.loadSceneNow("Test", [&](Scene& s) {
    // The action is attached after the component was added but before its hooks run. It captures
    // locals of the test, which is fine because start runs in the frame below, while those locals
    // still exist.
    record(s.createObject("First"), "first").actions["start"] = [&] {
      sawLastCreated = lastCreated;
    };
    for (int i = 0; i < 5; ++i) record(s.createObject("Middle"), "middle");
    record(s.createObject("Last"), "last").actions["create"] = [&] { lastCreated = true; };
  });
  engine.frame(kFrame);
  EXPECT_TRUE(sawLastCreated);
}

TEST_F(HooksOrder, InactiveObjectGetsCreateTheFirstTimeItBecomesActiveAndStartsOnce) {
  GameObject* hidden = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    hidden = &s.createObject("Hidden");
    record(*hidden, "h");
    record(s.createObject("Child", hidden), "c");
    // The object is hidden after its components were added, yet still inside the build function,
    // so neither h nor c has had a hook by then. The child is inactive through its parent alone.
    hidden->setActive(false);
  });
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_THAT(take(), IsEmpty());

  hidden->setActive(true);
  // Activation finishes one component before going on to the next: h gets create and enable before
  // c gets its create. The starts wait for the next frame.
  EXPECT_THAT(take(), ElementsAre("h.create", "h.enable", "c.create", "c.enable"));
  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("h.start", "c.start", "h.update", "c.update"));

  hidden->setActive(false);
  hidden->setActive(true);
  // Create does not come back on the second activation, and the next frame shows that start does
  // not either. Hiding runs the disables of the whole tree before showing runs the enables.
  EXPECT_THAT(take(), ElementsAre("h.disable", "c.disable", "h.enable", "c.enable"));
  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("h.update", "c.update"));
}

TEST_F(HooksOrder, DisabledComponentStartsWhenEnabledAndOnlyOnce) {
  Recorder* r = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    r = &record(s.createObject("A"), "r");
    r->setEnabled(false);
  });
  // Being disabled holds back enable, start and update, but not create, which depends on the
  // object being active.
  EXPECT_THAT(take(), ElementsAre("r.create"));
  engine.frame(kFrame);
  engine.frame(kFrame);
  EXPECT_THAT(take(), IsEmpty());

  r->setEnabled(true);
  EXPECT_THAT(take(), ElementsAre("r.enable"));
  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("r.start", "r.update"));

  r->setEnabled(false);
  engine.frame(kFrame);
  r->setEnabled(true);
  engine.frame(kFrame);
  // The frame between the two calls adds nothing, since r was disabled during it. The last frame
  // gives an update without a second start.
  EXPECT_THAT(take(), ElementsAre("r.disable", "r.enable", "r.update"));
}

TEST_F(HooksOrder, ComponentDisabledBeforeItsFirstFrameStartsOnlyOnceReenabled) {
  Recorder* r = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) { r = &record(s.createObject("A"), "r"); });
  // The component was enabled by the load, so a start was due in the first frame. Disabling it now
  // has to hold that start back until it is enabled again.
  r->setEnabled(false);
  take();
  engine.frame(kFrame);
  EXPECT_THAT(take(), IsEmpty());
  r->setEnabled(true);
  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("r.enable", "r.start", "r.update"));
}

TEST_F(HooksOrder, SetActiveFalseDisablesEnabledComponentsOfTheObjectAndItsActiveDescendants) {
  GameObject* root = nullptr;
  GameObject* hiddenGrandchild = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    root = &s.createObject("Root");
    record(*root, "a");
    record(*root, "b").setEnabled(false);
    auto& child = s.createObject("Child", root);
    record(child, "c");
    hiddenGrandchild = &s.createObject("Grandchild", &child);
    record(*hiddenGrandchild, "d");
    hiddenGrandchild->setActive(false);
  });
  engine.frame(kFrame);
  take();

  root->setActive(false);
  // b is missing because it was already disabled, and d because its object was hidden before it
  // ever became active. A disable hook is the counterpart of an earlier enable.
  EXPECT_THAT(take(), ElementsAre("a.disable", "c.disable"));
  EXPECT_FALSE(root->findChild("Child")->activeInHierarchy());
  engine.frame(kFrame);
  EXPECT_THAT(take(), IsEmpty());

  root->setActive(true);
  // Showing the root does not show the grandchild, whose own flag is still false; d gets its
  // create once that flag is set too.
  EXPECT_THAT(take(), ElementsAre("a.enable", "c.enable"));
  hiddenGrandchild->setActive(true);
  EXPECT_THAT(take(), ElementsAre("d.create", "d.enable"));
}

TEST_F(HooksOrder, ComponentAddedAtRunTimeGetsCreateAndEnableAtOnceAndStartsBeforeItsNextUpdate) {
  engine.loadSceneNow("Test", [&](Scene& s) {
    auto& spawner = s.createObject("Spawner");
    // The action runs long after the build function has returned, so the spawner's address is
    // copied into it instead of relying on the local name.
    record(spawner, "s").actions["update"] = [&, obj = &spawner] {
      // The count is already 1 during the updates of the first frame. Without this test each frame
      // would add another component and another object.
      if (engine.time().frameCount != 1) return;
      record(*obj, "added");
      engine.instantiate([&](GameObject& o) { record(o, "copy"); }, "Spawned");
    };
    record(s.createObject("Later"), "l");
  });
  take();
  engine.frame(kFrame);
  // Create and enable run inside the calls that add the components, so they appear between
  // s.update and l.update. The new components get no update in this frame, because they have not
  // started yet.
  EXPECT_THAT(take(), ElementsAre("s.start", "l.start", "s.update", "added.create", "added.enable",
                                  "copy.create", "copy.enable", "l.update"));
  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("added.start", "copy.start", "s.update", "l.update",
                                  "added.update", "copy.update"));
}

TEST_F(HooksOrder, UpdatesRunInCreationOrderAndKeepItAfterADestruction) {
  GameObject* b = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    auto& a = s.createObject("A");
    record(a, "a1");
    b = &s.createObject("B");
    record(*b, "b1");
    record(a, "a2");
    record(s.createObject("C", &a), "c1");
  });
  engine.frame(kFrame);
  EXPECT_THAT(take(),
              ElementsAre("a1.create", "a1.enable", "b1.create", "b1.enable", "a2.create",
                          "a2.enable", "c1.create", "c1.enable", "a1.start", "b1.start", "a2.start",
                          "c1.start", "a1.update", "b1.update", "a2.update", "c1.update"));
  // Called between frames, this takes effect at the end of the next frame. b1 is still updated in
  // that one, so its lines are dropped and the frame after it is checked.
  engine.destroy(*b);
  engine.frame(kFrame);
  take();
  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("a1.update", "a2.update", "c1.update"));
}

TEST_F(HooksOrder, HooksMayHideShowCreateAndDestroyObjectsWhileTheEngineWalksThem) {
  GameObject* doomed = nullptr;
  bool doomedFoundAfterDestroyCall = false;
  engine.loadSceneNow("Test", [&](Scene& s) {
    auto& actor = s.createObject("Actor");
    auto& hide = s.createObject("Hide");
    auto& show = s.createObject("Show");
    doomed = &s.createObject("Doomed");
    // hide and show are locals of the build function and are passed in as pointers. doomed belongs
    // to the test body, so capturing it by reference is enough.
    record(actor, "actor").actions["update"] = [&, hideP = &hide, showP = &show] {
      if (engine.time().frameCount != 2) return;
      hideP->setActive(false);
      showP->setActive(true);
      engine.destroy(*doomed);
      doomedFoundAfterDestroyCall = engine.find("Doomed") != nullptr;
      engine.instantiate([&](GameObject& o) { record(o, "n"); }, "New");
    };
    record(hide, "hide");
    record(show, "show");
    show.setActive(false);
    record(*doomed, "d");
    record(s.createObject("DoomedChild", doomed), "dc");
  });
  // Taken while the object still exists. After the second frame the raw pointer must not be used,
  // but the handle can still be asked and turns false.
  const Handle<GameObject> doomedHandle = doomed->handle();
  engine.frame(kFrame);
  take();

  engine.frame(kFrame);
  // Hide loses its update because it was hidden before its turn, and Show gets none because it has
  // not started. Doomed and its child are still updated, then both disables run before the first
  // destroy.
  EXPECT_THAT(take(), ElementsAre("actor.update", "hide.disable", "show.create", "show.enable",
                                  "n.create", "n.enable", "d.update", "dc.update", "d.disable",
                                  "dc.disable", "d.destroy", "dc.destroy"));
  EXPECT_TRUE(doomedFoundAfterDestroyCall);  // destruction waits for the end of the frame
  EXPECT_EQ(engine.find("Doomed"), nullptr);
  EXPECT_EQ(engine.find("DoomedChild"), nullptr);
  EXPECT_FALSE(doomedHandle);

  engine.frame(kFrame);
  EXPECT_THAT(take(),
              ElementsAre("show.start", "n.start", "actor.update", "show.update", "n.update"));
}

TEST_F(HooksOrder, DestroyingAComponentRunsItsDisableAndDestroyAtTheEndOfTheFrame) {
  Recorder* victim = nullptr;
  GameObject* object = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    object = &s.createObject("A");
    record(*object, "killer").actions["update"] = [&] {
      // victim is captured by reference because it is assigned after this action is attached; a
      // copy taken here would be null.
      if (engine.time().frameCount == 2) engine.destroy(*victim);
    };
    victim = &record(*object, "victim");
  });
  engine.frame(kFrame);
  take();
  engine.frame(kFrame);
  EXPECT_THAT(take(),
              ElementsAre("killer.update", "victim.update", "victim.disable", "victim.destroy"));
  EXPECT_EQ(object->components().size(), 1u);
  engine.frame(kFrame);
  EXPECT_THAT(take(), ElementsAre("killer.update"));
}

TEST_F(HooksOrder, DestroyHooksMayAddComponentsAndChildrenToTheDyingObject) {
  GameObject* doomed = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    doomed = &s.createObject("Doomed");
    record(*doomed, "d").actions["disable"] = [&] {
      // The object is already being torn down when this hook adds a component and a child to it,
      // so the engine's lists grow during the removal. The additions have to go in the same pass.
      record(*doomed, "late");
      record(doomed->scene().createObject("LateChild", doomed), "lc");
    };
  });
  engine.frame(kFrame);
  engine.destroy(*doomed);
  engine.frame(kFrame);
  EXPECT_EQ(engine.find("Doomed"), nullptr);
  EXPECT_EQ(engine.find("LateChild"), nullptr);
  EXPECT_TRUE(engine.activeScene().objects().empty());
  // The trace was not emptied before, so it holds the whole run. Just the two destroy lines are
  // required, which leaves their position among the other hooks open.
  EXPECT_THAT(trace, ::testing::IsSupersetOf({"late.destroy", "lc.destroy"}));
  engine.frame(kFrame);
  EXPECT_THAT(trace, ::testing::Not(::testing::Contains("late.update")));
  EXPECT_THAT(trace, ::testing::Not(::testing::Contains("lc.update")));
}

}  // namespace
}  // namespace vondra::platform
