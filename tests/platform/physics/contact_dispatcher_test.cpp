/*
 * Drives the ContactDispatcher by calling enter, stay, exit and collide directly, as a physics
 * backend would, and compares what the scene's components hear with an expected list of lines.
 * World builds one small scene whose Recorder components write into a shared journal in the order
 * the hooks run, so the comparisons check order and number as well as content. Tests clear the
 * journal after setting up a contact, so that only the step under test is compared. The
 * dispatcher's own record of trigger contacts is read separately through touching and
 * touchingPairs.
 */
#include "platform/physics/contact_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/debug_log.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace vondra::platform {
namespace {

using Journal = std::vector<std::string>;

// Default stream formatting writes whole numbers without decimals, so Vec3{0, 0, 5} gives "0,0,5".
// The expected collision lines rely on this form.
std::string text(const Vec3& v) {
  std::ostringstream out;
  out << v.x << ',' << v.y << ',' << v.z;
  return out.str();
}

// Writes every contact hook it hears as "<own object> <hook> <other collider's object>".
class Recorder : public Component {
 public:
  // Borrowed, not owned. It must be set before any hook arrives, because the hooks use it without
  // a null check; World::record sets it as soon as the component is added.
  Journal* journal = nullptr;
  void onTriggerEnter(Collider& other) override { note("enter", other); }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  // Apart from its own object's name, the line is built only from the Collision, so a wrong side,
  // object or body shows up in the text. An example is "Body hit Wall on Wall body none v 0,0,-5",
  // where "none" stands for a null rigidbody.
  void onCollisionEnter(Collision& c) override {
    journal->push_back(gameObject().name + " hit " + c.collider->gameObject().name + " on " +
                       c.gameObject->name + " body " +
                       (c.rigidbody != nullptr ? c.rigidbody->gameObject().name : "none") + " v " +
                       text(c.relativeVelocity));
  }

 private:
  void note(const char* hook, Collider& other) {
    journal->push_back(gameObject().name + " " + hook + " " + other.gameObject().name);
  }
};

// Runs what a test gives it when it hears an enter.
class EnterHook : public Component {
 public:
  // Empty unless a test sets it. Calling an empty std::function throws, hence the check in the
  // hook.
  std::function<void(Collider&)> action;
  void onTriggerEnter(Collider& other) override {
    if (action) action(other);
  }
};

// Zone: a trigger. Car: a body whose collider sits on its child Body. Ball: collider and body on
// one object. Wall: a collider without a body.
struct World {
  Journal journal;  // outlives the engine: an unloading scene still reports exits
  DebugLog log;
  // Members are built in this order and destroyed in reverse, so the log exists before the engine
  // is given it and is still there while the engine is torn down.
  Engine engine{log};
  GameObject *zone = nullptr, *car = nullptr, *body = nullptr, *ball = nullptr, *wall = nullptr;
  BoxCollider* zoneCollider = nullptr;
  BoxCollider* bodyCollider = nullptr;
  SphereCollider* ballCollider = nullptr;
  BoxCollider* wallCollider = nullptr;
  EnterHook* zoneHook = nullptr;

  // The builder lambda fills the pointers while the scene is created. They point at objects of the
  // "Test" scene, so a test must not follow them once the object is destroyed or the scene
  // replaced.
  World() {
    engine.loadSceneNow("Test", [&](Scene& s) {
      zone = &s.createObject("Zone");
      zoneCollider = &zone->addComponent<BoxCollider>();
      zoneCollider->isTrigger = true;
      // Added before Zone's Recorder, and the order matters: when the action hides Zone during an
      // enter, Zone's own Recorder no longer writes that enter.
      zoneHook = &zone->addComponent<EnterHook>();
      record(*zone);

      car = &s.createObject("Car");
      // The two bodies move along different axes, so a relative velocity taken from the wrong body
      // or with the wrong sign gives different text.
      car->addComponent<Rigidbody>().velocity = Vec3{0, 0, 5};
      record(*car);
      body = &s.createObject("Body", car);
      bodyCollider = &body->addComponent<BoxCollider>();
      record(*body);

      ball = &s.createObject("Ball");
      ballCollider = &ball->addComponent<SphereCollider>();
      ball->addComponent<Rigidbody>().velocity = Vec3{1, 0, 0};
      record(*ball);

      wall = &s.createObject("Wall");
      wallCollider = &wall->addComponent<BoxCollider>();
      record(*wall);
    });
    engine.frame(1.0f / 60);
  }
  void record(GameObject& object) { object.addComponent<Recorder>().journal = &journal; }
  ContactDispatcher& contacts() { return engine.service<ContactDispatcher>(); }
  // Looks up by the base type, so box and sphere colliders are both found. The name must belong to
  // an object that carries a collider itself, since neither lookup is checked: for the car that is
  // "Body", not "Car".
  Collider& colliderOf(const std::string& name) {
    return *engine.find(name)->getComponent<Collider>();
  }
};

// Puts the hook's name in place of the first % of each line: "Zone % Body" with "stay" becomes
// "Zone stay Body". Every line needs a %, because replace throws when find returns npos. The loop
// takes each line by value, as replace changes it.
Journal withHook(const Journal& lines, const std::string& hook) {
  Journal out;
  for (std::string line : lines) out.push_back(line.replace(line.find('%'), 1, hook));
  return out;
}

TEST(ContactDispatcher, TriggerHooksReachTheTriggerTheEnteringColliderAndItsBodyOnce) {
  struct Case {
    const char* entering;
    Journal heard;  // % stands for the hook
  };
  const Case cases[] = {
      {"Body", {"Zone % Body", "Body % Zone", "Car % Zone"}},  // body on the parent
      {"Ball", {"Zone % Ball", "Ball % Zone"}},                // body on the same object
      {"Wall", {"Zone % Wall", "Wall % Zone"}},                // no body
  };
  // One World serves all three cases, which works because each case ends with an exit and so
  // leaves no contact behind for the next.
  World w;
  for (const Case& c : cases) {
    Collider& entering = w.colliderOf(c.entering);
    // The order is part of the test: a stay or an exit is only heard for a pair that has entered
    // before.
    for (const char* hook : {"enter", "stay", "exit"}) {
      w.journal.clear();
      // Comparing with a std::string compares the characters; two const char* would compare
      // addresses.
      if (hook == std::string("enter")) w.contacts().enter(*w.zoneCollider, entering);
      if (hook == std::string("stay")) w.contacts().stay(*w.zoneCollider, entering);
      if (hook == std::string("exit")) w.contacts().exit(*w.zoneCollider, entering);
      EXPECT_EQ(w.journal, withHook(c.heard, hook)) << c.entering << " " << hook;
    }
    EXPECT_FALSE(w.contacts().touching(*w.zoneCollider, entering)) << c.entering;
  }
}

TEST(ContactDispatcher, ReportsThatCannotHappenAreIgnored) {
  struct Case {
    const char* name;
    std::function<void(World&)> arrange;
    std::function<void(World&)> report;
    bool touchingAfter;
  };
  // Steps shared by several rows. The rows' own lambdas hold them by reference, which is fine as
  // the table lives in the same function.
  const auto enter = [](World& w) { w.contacts().enter(*w.zoneCollider, *w.bodyCollider); };
  const auto exit = [](World& w) { w.contacts().exit(*w.zoneCollider, *w.bodyCollider); };
  const auto nothing = [](World&) {};
  // In each row, arrange brings about the state and report makes the call that must stay unheard.
  // Rows that need a contact first enter it in arrange and then clear the journal, so the hooks of
  // that first enter do not count.
  const Case cases[] = {
      {"entering collider disabled", [](World& w) { w.bodyCollider->setEnabled(false); }, enter,
       false},
      {"trigger disabled", [](World& w) { w.zoneCollider->setEnabled(false); }, enter, false},
      {"entering object inactive", [](World& w) { w.body->setActive(false); }, enter, false},
      {"parent of the entering object inactive", [](World& w) { w.car->setActive(false); }, enter,
       false},
      {"trigger object inactive", [](World& w) { w.zone->setActive(false); }, enter, false},
      {"stay without enter", nothing,
       [](World& w) { w.contacts().stay(*w.zoneCollider, *w.bodyCollider); }, false},
      {"exit without enter", nothing, exit, false},
      {"a collider with itself", nothing,
       [](World& w) { w.contacts().enter(*w.zoneCollider, *w.zoneCollider); }, false},
      {"enter of a touching pair",
       [&](World& w) {
         enter(w);
         w.journal.clear();
       },
       enter, true},
      {"enter named the other way round",
       [&](World& w) {
         enter(w);
         w.journal.clear();
       },
       [](World& w) { w.contacts().enter(*w.bodyCollider, *w.zoneCollider); }, true},
      {"exit after exit",
       [&](World& w) {
         enter(w);
         exit(w);
         w.journal.clear();
       },
       exit, false},
      {"collision with a disabled collider", [](World& w) { w.wallCollider->setEnabled(false); },
       [](World& w) { w.contacts().collide(*w.bodyCollider, *w.wallCollider); }, false},
      {"collision on an inactive object", [](World& w) { w.car->setActive(false); },
       [](World& w) { w.contacts().collide(*w.bodyCollider, *w.wallCollider); }, false},
  };
  for (const Case& c : cases) {
    // A fresh World for each row, as arrange leaves colliders disabled or objects inactive.
    World w;
    c.arrange(w);
    c.report(w);
    EXPECT_EQ(w.journal, Journal{}) << c.name;
    // Asked of Zone and Body in every row, including those that report another pair. Only the two
    // rows that enter the pair again expect it to be still touching.
    EXPECT_EQ(w.contacts().touching(*w.zoneCollider, *w.bodyCollider), c.touchingAfter) << c.name;
  }
}

TEST(ContactDispatcher, SwitchingOffAColliderInsideATriggerReportsItsExitOnce) {
  struct Case {
    const char* name;
    std::function<void(World&)> switchOff;
    Journal heard;
    bool bodyColliderSurvives;
  };
  // The heard lists differ by who is still active. Disabling a collider leaves its object active,
  // so all three lines appear. Deactivating Body silences Body alone, while deactivating Car
  // silences its child Body too and leaves only Zone's line.
  const Case cases[] = {
      {"collider disabled",
       [](World& w) { w.bodyCollider->setEnabled(false); },
       {"Zone exit Body", "Body exit Zone", "Car exit Zone"},
       true},
      {"its object deactivated",
       [](World& w) { w.body->setActive(false); },
       {"Zone exit Body", "Car exit Zone"},
       true},
      {"its body's object deactivated",
       [](World& w) { w.car->setActive(false); },
       {"Zone exit Body"},
       true},
      {"the trigger disabled",
       [](World& w) { w.zoneCollider->setEnabled(false); },
       {"Zone exit Body", "Body exit Zone", "Car exit Zone"},
       true},
      {"the trigger's object deactivated",
       [](World& w) { w.zone->setActive(false); },
       {"Body exit Zone", "Car exit Zone"},
       true},
      // Nothing is freed before every onDisable of the destroyed tree has run, so its
      // behaviours still hear the exit.
      {"destroyed",
       [](World& w) {
         // Destruction is put off until the end of a frame, so without the frame that follows no
         // exit would have been reported yet.
         w.engine.destroy(*w.car);
         w.engine.frame(1.0f / 60);
       },
       {"Zone exit Body", "Body exit Zone", "Car exit Zone"},
       false},
  };
  for (const Case& c : cases) {
    World w;
    w.contacts().enter(*w.zoneCollider, *w.bodyCollider);
    w.journal.clear();
    c.switchOff(w);
    EXPECT_EQ(w.journal, c.heard) << c.name;
    // Checked before the early continue because it needs no collider, so it also covers the row
    // where the collider is gone.
    EXPECT_TRUE(w.contacts().touchingPairs().empty()) << c.name;
    // After the destroyed row bodyCollider points at a freed object, and the calls below would
    // dereference it.
    if (!c.bodyColliderSurvives) continue;
    EXPECT_FALSE(w.contacts().touching(*w.zoneCollider, *w.bodyCollider)) << c.name;
    w.contacts().exit(*w.zoneCollider, *w.bodyCollider);  // the backend's own, later
    EXPECT_EQ(w.journal, c.heard) << c.name << ": the later exit was heard";
  }
}

TEST(ContactDispatcher, HooksMayHideOrDestroyObjectsWhileAnEnterIsDelivered) {
  struct Case {
    const char* name;
    std::function<void(World&, Collider& other)> zoneHears;
    Journal heardDuringEnter;
    bool touchingAfterEnter;
    Journal heardAfterFrame;
  };
  const Case cases[] = {
      // The exit comes after the enter, and the hidden car hears neither.
      {"hides the entering car",
       [](World&, Collider& other) { other.gameObject().parent()->setActive(false); },
       {"Zone enter Body", "Zone exit Body"},
       false,
       {}},
      {"hides the trigger itself",
       [](World& w, Collider&) { w.zone->setActive(false); },
       {"Body enter Zone", "Car enter Zone", "Body exit Zone", "Car exit Zone"},
       false,
       {}},
      {"destroys the entering car",
       [](World& w, Collider& other) { w.engine.destroy(*other.gameObject().parent()); },
       {"Zone enter Body", "Body enter Zone", "Car enter Zone"},
       true,  // destruction waits for the end of the frame
       {"Zone exit Body", "Body exit Zone", "Car exit Zone"}},
  };
  for (const Case& c : cases) {
    World w;
    // The action runs inside the enter call below, so whatever it hides changes the contact while
    // that contact is still being delivered.
    w.zoneHook->action = [&](Collider& other) { c.zoneHears(w, other); };
    w.contacts().enter(*w.zoneCollider, *w.bodyCollider);
    EXPECT_EQ(w.journal, c.heardDuringEnter) << c.name;
    // This has to come before the frame: in the destroying row the body collider still exists
    // here, but not afterwards.
    EXPECT_EQ(w.contacts().touching(*w.zoneCollider, *w.bodyCollider), c.touchingAfterEnter)
        << c.name;
    // Splits the hooks heard during the enter from those the frame brings. Hiding has reported its
    // exit already and adds nothing, while destroying reports all three exits only now.
    w.journal.clear();
    w.engine.frame(1.0f / 60);
    EXPECT_EQ(w.journal, c.heardAfterFrame) << c.name;
    EXPECT_TRUE(w.contacts().touchingPairs().empty()) << c.name;
  }
}

TEST(ContactDispatcher, AThrowingHookIsLoggedAndTheOthersStillHear) {
  World w;
  // The throwing hook sits on Zone, ahead of Zone's Recorder. The expected lines therefore show
  // that the exception stops neither the other component on the same object nor the other objects.
  w.zoneHook->action = [](Collider&) { throw std::runtime_error("no parking here"); };
  w.contacts().enter(*w.zoneCollider, *w.bodyCollider);
  EXPECT_EQ(w.journal, (Journal{"Zone enter Body", "Body enter Zone", "Car enter Zone"}));
  EXPECT_TRUE(w.log.contains("onTriggerEnter on Zone: no parking here"));
  // The exception does not undo the contact: the pair is recorded as touching all the same.
  EXPECT_TRUE(w.contacts().touching(*w.zoneCollider, *w.bodyCollider));
}

TEST(ContactDispatcher, ACollisionTellsEachSideTheOtherColliderObjectAndBody) {
  struct Case {
    const char* a;
    const char* b;
    Journal heard;
  };
  // The velocity is the other body's minus the listener's own, with a missing body counting as
  // zero. Ball moves at 1,0,0 and Car at 0,0,5, so Ball hears -1,0,5 while Body and Car hear
  // 1,0,-5. Car hears the hits too, as the body above Body's collider.
  const Case cases[] = {
      {"Body",
       "Wall",
       {"Body hit Wall on Wall body none v 0,0,-5", "Car hit Wall on Wall body none v 0,0,-5",
        "Wall hit Body on Body body Car v 0,0,5"}},
      {"Ball",
       "Body",
       {"Ball hit Body on Body body Car v -1,0,5", "Body hit Ball on Ball body Ball v 1,0,-5",
        "Car hit Ball on Ball body Ball v 1,0,-5"}},
  };
  for (const Case& c : cases) {
    World w;
    w.contacts().collide(w.colliderOf(c.a), w.colliderOf(c.b));
    EXPECT_EQ(w.journal, c.heard) << c.a << " with " << c.b;
    EXPECT_TRUE(w.contacts().touchingPairs().empty()) << "collisions are not trigger contacts";
  }
}

TEST(ContactDispatcher, TouchingPairsListTheTriggerContactsOnWithTheTriggerFirst) {
  World w;
  w.contacts().enter(*w.zoneCollider, *w.bodyCollider);
  w.contacts().enter(*w.zoneCollider, *w.ballCollider);
  using Pairs = std::vector<std::pair<Collider*, Collider*>>;
  // Comparing vectors also fixes the order of the pairs: Body entered before Ball and is listed
  // first.
  EXPECT_EQ(w.contacts().touchingPairs(),
            (Pairs{{w.zoneCollider, w.bodyCollider}, {w.zoneCollider, w.ballCollider}}));
  EXPECT_TRUE(w.contacts().touching(*w.ballCollider, *w.zoneCollider));

  // A stay named the other way round keeps the sides the enter gave.
  w.journal.clear();
  w.contacts().stay(*w.ballCollider, *w.zoneCollider);
  EXPECT_EQ(w.journal, (Journal{"Zone stay Ball", "Ball stay Zone"}));

  // Ends one of the two contacts the trigger holds; the other must stay listed.
  w.contacts().exit(*w.zoneCollider, *w.bodyCollider);
  EXPECT_EQ(w.contacts().touchingPairs(), (Pairs{{w.zoneCollider, w.ballCollider}}));
}

TEST(ContactDispatcher, AnUnloadingSceneForgetsItsContactsWithoutExitHooks) {
  World w;
  w.contacts().enter(*w.zoneCollider, *w.bodyCollider);
  w.journal.clear();
  // The engine's own unload: its colliders get onDisable, yet nobody hears an exit.
  w.engine.loadSceneNow("Next", [](Scene&) {});
  EXPECT_EQ(w.journal, Journal{});
  // Asked through touchingPairs, which needs none of the World's collider pointers now that their
  // scene is unloaded.
  EXPECT_TRUE(w.contacts().touchingPairs().empty());
}

}  // namespace
}  // namespace vondra::platform
