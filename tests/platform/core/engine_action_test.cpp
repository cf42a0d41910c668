// Each call the engine makes into the game is one player action for the store's check that an
// action saves in one commit: a hook, a contact, a press, a delayed call, a step of a sequence.
// A component that saves two keys apart in any of them is reported, naming the call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace vondra::platform {
namespace {

using ::testing::HasSubstr;

constexpr float kFrame = 1.0f / 60.0f;

// Saves "a" and then "b", each on its own, in the hook it is told ("save" for an operation).
class Saver : public Component {
  VONDRA_COMPONENT(Saver)

 public:
  explicit Saver(std::string hook = "") : hook_(std::move(hook)) {}
  void onCreate() override { saveIn("onCreate"); }
  void onEnable() override { saveIn("onEnable"); }
  void onStart() override {
    saveIn("onStart");
    if (hook_ == "sequence") startSequence(later());
  }
  void onUpdate() override { saveIn("onUpdate"); }
  void onLateUpdate() override { saveIn("onLateUpdate"); }
  void onTriggerEnter(Collider&) override { saveIn("onTriggerEnter"); }
  void onCollisionEnter(Collision&) override { saveIn("onCollisionEnter"); }
  void save() {
    engine().settings().setInt("a", ++n_);
    engine().settings().setInt("b", n_);
  }
  Sequence later() {
    co_await wait(0.5f);
    save();
  }

 private:
  void saveIn(const char* hook) {
    if (hook_ == hook) save();
  }
  std::string hook_;
  int n_ = 0;
};

const TypeInfo& Saver::staticType() {
  static const TypeInfo type = TypeBuilder<Saver>("Saver").op("save", &Saver::save).build();
  return type;
}

// Saves one key in every frame.
class Ticker : public Component {
  VONDRA_COMPONENT(Ticker)

 public:
  explicit Ticker(std::string key) : key_(std::move(key)) {}
  void onUpdate() override { engine().settings().setInt(key_, ++n_); }

 private:
  std::string key_;
  int n_ = 0;
};

const TypeInfo& Ticker::staticType() {
  static const TypeInfo type = TypeBuilder<Ticker>("Ticker").build();
  return type;
}

// Hands on two events in each update, each saving one key.
class Drain : public Component {
  VONDRA_COMPONENT(Drain)

 public:
  void onUpdate() override {
    for (const char* key : {"reward", "closed"})
      engine().guardedEvent(*this, "event", [this, key] { engine().settings().setInt(key, 1); });
  }
};

const TypeInfo& Drain::staticType() {
  static const TypeInfo type = TypeBuilder<Drain>("Drain").build();
  return type;
}

class EngineActions : public ::testing::Test {
 public:
  EngineActions() { engine.setSettings(settings.get()); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  ContactDispatcher& contacts() { return engine.service<ContactDispatcher>(); }

  DebugLog log;
  std::unique_ptr<Settings> settings = Settings::inMemory(log);
  Engine engine{log};
};

struct DispatchCase {
  const char* name;
  const char* hook;  // Saver's
  // Builds what it needs in the scene and plays the call; `saver` is the Saver's object.
  std::function<void(EngineActions&, Scene&, GameObject& saver)> build;
  std::function<void(EngineActions&, GameObject& saver)> play;
  const char* who;
};

const DispatchCase kDispatchCases[] = {
    {"OnCreate", "onCreate", nullptr, nullptr, "Saver.onCreate on \"Car\""},
    {"OnEnable", "onEnable", nullptr, nullptr, "Saver.onEnable on \"Car\""},
    {"OnStart", "onStart", nullptr, [](EngineActions& t, GameObject&) { t.frames(1); },
     "Saver.onStart on \"Car\""},
    {"OnUpdate", "onUpdate", nullptr, [](EngineActions& t, GameObject&) { t.frames(1); },
     "Saver.onUpdate on \"Car\""},
    {"OnLateUpdate", "onLateUpdate", nullptr, [](EngineActions& t, GameObject&) { t.frames(1); },
     "Saver.onLateUpdate on \"Car\""},
    {"ASequenceStep", "sequence", nullptr, [](EngineActions& t, GameObject&) { t.frames(40); },
     "Saver.sequence step on \"Car\""},
    {"ADelayedCall", "", nullptr,
     [](EngineActions& t, GameObject& car) {
       car.getComponent<Saver>()->invoke("save", 0.1f);
       t.frames(10);
     },
     "Saver.save on \"Car\""},
    {"ATriggerContact", "onTriggerEnter",
     [](EngineActions&, Scene& scene, GameObject& car) {
       car.addComponent<BoxCollider>();
       scene.createObject("Zone").addComponent<BoxCollider>().isTrigger = true;
     },
     [](EngineActions& t, GameObject& car) {
       t.contacts().enter(*t.engine.find("Zone")->getComponent<Collider>(),
                          *car.getComponent<Collider>());
     },
     "Saver.onTriggerEnter on \"Car\""},
    {"ACollision", "onCollisionEnter",
     [](EngineActions&, Scene& scene, GameObject& car) {
       car.addComponent<BoxCollider>();
       scene.createObject("Wall").addComponent<BoxCollider>();
     },
     [](EngineActions& t, GameObject& car) {
       t.contacts().collide(*car.getComponent<Collider>(),
                            *t.engine.find("Wall")->getComponent<Collider>());
     },
     "Saver.onCollisionEnter on \"Car\""},
    {"AButtonPress", "",
     [](EngineActions&, Scene& scene, GameObject& car) {
       scene.createObject("Buy").addComponent<Button>().bind(*car.getComponent<Saver>(), "save");
     },
     [](EngineActions& t, GameObject&) { t.engine.find("Buy")->getComponent<Button>()->press(); },
     "Button.press on \"Buy\""},
    // The window presses in steps: pointer down and up come in frames of their own.
    {"APointerDown", "",
     [](EngineActions&, Scene& scene, GameObject& car) {
       scene.createObject("Hold").addComponent<Button>().bindPointerDown(*car.getComponent<Saver>(),
                                                                         "save");
     },
     [](EngineActions& t, GameObject&) {
       t.engine.find("Hold")->getComponent<Button>()->pointerDown();
     },
     "Button.pointerDown on \"Hold\""},
    // Two bindings of one button, each saving one key, are still one press.
    {"TwoBindingsOfOnePress", "",
     [](EngineActions&, Scene& scene, GameObject&) {
       auto& button = scene.createObject("Both").addComponent<Button>();
       button.bind([&button] { button.engine().settings().setInt("price", 1); });
       button.bind([&button] { button.engine().settings().setInt("unlock", 1); });
     },
     [](EngineActions& t, GameObject&) { t.engine.find("Both")->getComponent<Button>()->press(); },
     "Button.press on \"Both\""},
    {"AToggle", "",
     [](EngineActions&, Scene& scene, GameObject& car) {
       scene.createObject("Sound").addComponent<Toggle>().bind(*car.getComponent<Saver>(), "save");
     },
     [](EngineActions& t, GameObject&) { t.engine.find("Sound")->getComponent<Toggle>()->press(); },
     "Toggle.value change on \"Sound\""},
    {"AnEndEdit", "",
     [](EngineActions&, Scene& scene, GameObject& car) {
       Saver* saver = car.getComponent<Saver>();
       scene.createObject("Name").addComponent<InputField>().onEndEdit(
           [saver](const std::string&) { saver->save(); });
     },
     [](EngineActions& t, GameObject&) {
       t.engine.find("Name")->getComponent<InputField>()->endEdit();
     },
     "InputField.end-edit on \"Name\""},
    // A press that shows a panel whose component saves when enabled: one action.
    {"AHookThePressRuns", "onEnable",
     [](EngineActions&, Scene& scene, GameObject& car) {
       car.setActive(false);
       auto& button = scene.createObject("Open").addComponent<Button>();
       button.bind([&button, &car] {
         button.engine().settings().setInt("opened", 1);
         car.setActive(true);
       });
     },
     [](EngineActions& t, GameObject&) { t.engine.find("Open")->getComponent<Button>()->press(); },
     "Button.press on \"Open\""},
};

class EngineDispatch : public EngineActions, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(EngineDispatch, IsOneActionForTheStore) {
  const DispatchCase& c = GetParam();
  GameObject* car = nullptr;
  engine.loadSceneNow("Test", [&](Scene& scene) {
    car = &scene.createObject("Car");
    car->addComponent<Saver>(c.hook);
    if (c.build) c.build(*this, scene, *car);
  });
  if (c.play) c.play(*this, *car);
  EXPECT_EQ(settings->splitActions(), 1) << ::testing::PrintToString(log.lines());
  EXPECT_THAT(settings->lastSplitAction(), HasSubstr(std::string("settings: ") + c.who + " saved"));
  EXPECT_EQ(log.count("saved one action in"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Calls, EngineDispatch, ::testing::ValuesIn(kDispatchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Components that each save one key in the same frame are actions of their own.
TEST_F(EngineActions, EachComponentsHookIsAnActionOfItsOwn) {
  engine.loadSceneNow("Test", [](Scene& scene) {
    scene.createObject("Clock").addComponent<Ticker>("ticks");
    scene.createObject("Meter").addComponent<Ticker>("metres");
  });
  frames(5);
  EXPECT_EQ(settings->getInt("ticks"), 5);
  EXPECT_EQ(settings->getInt("metres"), 5);
  EXPECT_EQ(settings->splitActions(), 0);
}

TEST_F(EngineActions, AHookThatSavesTogetherIsNotReported) {
  engine.loadSceneNow("Test", [](Scene& scene) {
    auto& button = scene.createObject("Buy").addComponent<Button>();
    button.bind([&button] {
      Settings& s = button.engine().settings();
      s.writeTogether([&] {
        s.setInt("price", 1);
        s.setInt("unlock", 1);
      });
    });
  });
  ASSERT_TRUE(engine.find("Buy")->getComponent<Button>()->press());
  EXPECT_EQ(settings->splitActions(), 0);
}

// The events a component hands on in one call (the ad events the main loop drains) are each an
// action of their own, inside the update that runs them.
TEST_F(EngineActions, EventsHandedOnInOneCallStandApart) {
  engine.loadSceneNow("Test",
                      [](Scene& scene) { scene.createObject("Ads").addComponent<Drain>(); });
  frames(1);
  EXPECT_EQ(settings->getInt("closed"), 1);
  EXPECT_EQ(settings->splitActions(), 0);
}

}  // namespace
}  // namespace vondra::platform
