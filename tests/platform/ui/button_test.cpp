/*
 * Checks how a Button turns presses into calls on its bindings, and what it does when it cannot be
 * used, a target is gone or a binding fails. The fixture builds a small scene with a button under
 * a panel and a Recorder on a separate object. Bindings name the Recorder's operations as text;
 * each call that succeeds appends a line, so comparing the list checks order and count at once.
 * Failures are read from the shared log instead. The template tests make their own scene and check
 * that a copied button calls the copied target.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selection.h"

namespace vondra::platform {
namespace {

// Records what the buttons ran, and what was selected when it ran.
class Recorder : public Component {
  VONDRA_COMPONENT(Recorder)
 public:
  std::vector<std::string> calls;
  // The selection is read at the moment of the call, so "first, selected Play" proves that the
  // button was selected before its bindings ran.
  void first() { calls.push_back("first, selected " + selectedName()); }
  void second() { calls.push_back("second"); }
  void fail() { throw std::runtime_error("boom"); }
  void level(int n) { calls.push_back("level " + std::to_string(n)); }

 private:
  std::string selectedName() {
    GameObject* selected = engine().service<Selection>().current();
    return selected != nullptr ? selected->name : "nothing";
  }
};

// Lists the names under which a binding can find these methods. level takes an int, so a binding's
// text argument has to parse as one: "3" works and "three" does not. The static is built on the
// first call, and later calls return the same object.
const TypeInfo& Recorder::staticType() {
  static const TypeInfo type = TypeBuilder<Recorder>("Recorder")
                                   .op("first", &Recorder::first)
                                   .op("second", &Recorder::second)
                                   .op("fail", &Recorder::fail)
                                   .op("level", &Recorder::level)
                                   .build();
  return type;
}

class ButtonTest : public ::testing::Test {
 public:  // the table below changes the scene through these
  // Also called directly by the table test below, so it has to be repeatable: it loads a new scene
  // and replaces each pointer, leaving none aimed at the previous scene. The Manager object sits
  // outside the canvas, so hiding the panel does not affect the recorder.
  void SetUp() override {
    engine.loadSceneNow("Test", [&](Scene& s) {
      canvas = &s.createObject("Canvas");
      canvas->addComponent<Canvas>();
      panel = &s.createObject("Panel", canvas);
      group = &panel->addComponent<CanvasGroup>();
      buttonObject = &s.createObject("Play", panel);
      button = &buttonObject->addComponent<Button>();
      recorderObject = &s.createObject("Manager");
      recorder = &recorderObject->addComponent<Recorder>();
    });
    engine.frame(1.0f / 60);
  }

  // Must stay above engine, which is built with it: members are constructed in this order and
  // destroyed in reverse.
  DebugLog log;
  Engine engine{log};
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  CanvasGroup* group = nullptr;
  GameObject* buttonObject = nullptr;
  Button* button = nullptr;
  GameObject* recorderObject = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(ButtonTest, SelectsItselfThenRunsTheBindingsInOrder) {
  button->bind(*recorder, "first");
  button->bind([this] { recorder->calls.push_back("code"); });
  // The argument is bound as text and becomes an int for the call, which records "level 3".
  button->bind(*recorder, "level", "3");
  button->bind(*recorder, "second");
  ASSERT_EQ(button->bindingCount(), 4u);
  EXPECT_EQ(button->bindings()[0].describe(), "Recorder.first");
  EXPECT_EQ(button->bindings()[1].describe(), "(code)");
  EXPECT_EQ(button->bindings()[2].describe(), "Recorder.level(3)");

  EXPECT_TRUE(button->press());
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"first, selected Play", "code", "level 3", "second"}));
  EXPECT_EQ(engine.service<Selection>().current(), buttonObject);
}

TEST_F(ButtonTest, IsNotPressableWhenThePlayerCannotUseIt) {
  struct Case {
    const char* name;
    std::function<void(ButtonTest&)> change;
    bool pressable;
  };
  // Each entry spoils one condition for pressing. The last one shows that a disabled group has no
  // say: its interactable flag is false, yet the button can be pressed.
  const Case cases[] = {
      {"as built", [](ButtonTest&) {}, true},
      {"object hidden", [](ButtonTest& t) { t.buttonObject->setActive(false); }, false},
      {"parent hidden", [](ButtonTest& t) { t.panel->setActive(false); }, false},
      {"button disabled", [](ButtonTest& t) { t.button->setEnabled(false); }, false},
      {"not interactable", [](ButtonTest& t) { t.button->interactable = false; }, false},
      {"group not interactable", [](ButtonTest& t) { t.group->interactable = false; }, false},
      {"disabled group not interactable",
       [](ButtonTest& t) {
         t.group->interactable = false;
         t.group->setEnabled(false);
       },
       true},
  };
  for (const Case& c : cases) {
    SetUp();  // a fresh scene for each case
    button->bind(*recorder, "second");
    c.change(*this);
    EXPECT_EQ(button->press(), c.pressable) << c.name;
    EXPECT_EQ(recorder->calls.size(), c.pressable ? 1u : 0u) << c.name;
    // A refused press must leave the selection alone as well as run nothing.
    EXPECT_EQ(engine.service<Selection>().current(), c.pressable ? buttonObject : nullptr)
        << c.name;
    // The engine and its selection service live on through the loop. Without this, the button
    // selected in one case could still count as selected in the next, where nullptr may be
    // expected.
    engine.service<Selection>().select(nullptr);
  }
}

TEST_F(ButtonTest, SkipsABindingWhoseTargetWasDestroyedAndRunsTheRest) {
  GameObject& other = engine.instantiate([](GameObject& o) { o.addComponent<Recorder>(); }, "Gone");
  button->bind(*other.getComponent<Recorder>(), "first");
  button->bind(*recorder, "second");
  EXPECT_NE(button->bindings()[0].target.get(), nullptr);
  // The press comes a frame after the target is destroyed. The binding stays in the list, so the
  // button has to notice the loss for itself and go on to the next one.
  engine.destroy(other);
  engine.frame(1.0f / 60);

  EXPECT_TRUE(button->press());
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"second"});
  EXPECT_EQ(log.count("Button \"Play\": Recorder.first skipped, its target was destroyed"), 1u);
}

TEST_F(ButtonTest, LogsAFailingBindingAndRunsTheNextOne) {
  // Four ways to fail: an exception, an argument that is not a number, an unknown name, and a
  // thrown int, which has no message to log. The unknown name is accepted by bind and reported
  // only when the button is pressed.
  button->bind(*recorder, "fail");
  button->bind(*recorder, "level", "three");  // does not parse
  button->bind(*recorder, "noSuchOperation");
  button->bind([] { throw 42; });
  button->bind(*recorder, "second");

  // The result says that the press was accepted, not that the bindings worked: four of the five
  // fail and it is still true.
  EXPECT_TRUE(button->press());
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"second"});
  EXPECT_TRUE(log.contains("Button \"Play\": Recorder.fail failed: boom"));
  EXPECT_TRUE(log.contains("Button \"Play\": Recorder.level(three) failed"));
  EXPECT_TRUE(log.contains("Button \"Play\": Recorder has no operation noSuchOperation"));
  EXPECT_TRUE(log.contains("Button \"Play\": (code) failed"));
}

TEST_F(ButtonTest, ACopiedTemplateRunsTheCopyOfItsTarget) {
  GameObject* templateRoot = nullptr;
  // From here on the test uses only this scene's objects; the fixture's pointers belong to the
  // scene loaded in SetUp.
  engine.loadSceneNow("Copies", [&](Scene& s) {
    templateRoot = &s.createObject("Row");
    templateRoot->setActive(false);
    GameObject& target = s.createObject("Target", templateRoot);
    GameObject& press = s.createObject("Press", templateRoot);
    press.addComponent<Button>().bind(target.addComponent<Recorder>(), "second");
  });
  engine.frame(1.0f / 60);

  GameObject& copy = engine.instantiate(*templateRoot, Vec3{0.0f}, identityRotation());
  // The template is inactive, and a button on a hidden object refuses to be pressed, so the copy
  // is switched on first.
  copy.setActive(true);
  EXPECT_TRUE(copy.findChild("Press")->getComponent<Button>()->press());
  // The binding was made to the template's Target. In the copy it must lead to the copy's own
  // Target, and the template's recorder must stay empty.
  EXPECT_EQ(copy.findChild("Target")->getComponent<Recorder>()->calls,
            std::vector<std::string>{"second"});
  EXPECT_TRUE(templateRoot->findChild("Target")->getComponent<Recorder>()->calls.empty());
}

TEST_F(ButtonTest, AWholePressRunsPressDownThenClickThenRelease) {
  // Bound in the reverse of the order expected at run time: the phase decides when a binding runs,
  // not the moment it was added.
  button->bindPointerUp(*recorder, "level", "3");
  button->bind(*recorder, "second");
  button->bindPointerDown(*recorder, "first");
  EXPECT_EQ(button->pointerDownBindings().size(), 1u);
  EXPECT_EQ(button->pointerUpBindings()[0].describe(), "Recorder.level(3)");
  EXPECT_EQ(button->bindings().size(), 1u);
  EXPECT_EQ(button->bindingCount(), 3u);  // the three lists together

  EXPECT_TRUE(button->press());
  EXPECT_EQ(recorder->calls,
            (std::vector<std::string>{"first, selected Play", "second", "level 3"}));
  // A whole press ends its own hold, so nothing is left holding the button.
  EXPECT_EQ(button->heldBy(), 0);
}

TEST_F(ButtonTest, PressDownAndReleaseAreSeparateFromTheClick) {
  button->bindPointerDown(*recorder, "first");
  button->bindPointerUp(*recorder, "level", "1");
  button->bind(*recorder, "second");

  // A release counts only while something holds the button. Here it returns false and leaves the
  // recorder empty, as the check after pointerDown confirms.
  EXPECT_FALSE(button->pointerUp());  // nothing holds it: no release
  EXPECT_TRUE(button->pointerDown());
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"first, selected Play"});
  EXPECT_EQ(button->heldBy(), 1);
  // A held button that can no longer be used still releases, so what the press began ends.
  button->interactable = false;
  EXPECT_TRUE(button->pointerUp());
  // The first release ended the hold, so a second one finds nothing to end and the "level 1"
  // binding runs just once.
  EXPECT_FALSE(button->pointerUp());
  EXPECT_FALSE(button->click());
  EXPECT_FALSE(button->pointerDown());
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"first, selected Play", "level 1"}));

  button->interactable = true;
  // A click alone runs only the click list: it adds "second" and leaves the hold count at 0.
  EXPECT_TRUE(button->click());
  EXPECT_EQ(recorder->calls.back(), "second");
  EXPECT_EQ(button->heldBy(), 0);
}

TEST_F(ButtonTest, ACopiedTemplatesPressDownAndReleaseRunTheCopiesOfTheirTargets) {
  GameObject* templateRoot = nullptr;
  engine.loadSceneNow("Copies", [&](Scene& s) {
    templateRoot = &s.createObject("Row");
    templateRoot->setActive(false);
    GameObject& target = s.createObject("Target", templateRoot);
    auto& recorded = target.addComponent<Recorder>();
    auto& hold = s.createObject("Hold", templateRoot).addComponent<Button>();
    // The press-down and release lists are separate from the click list, so their targets have to
    // be carried over to the copy as well; this button has no click binding at all.
    hold.bindPointerDown(recorded, "second");
    hold.bindPointerUp(recorded, "level", "2");
  });
  engine.frame(1.0f / 60);

  GameObject& copy = engine.instantiate(*templateRoot, Vec3{0.0f}, identityRotation());
  copy.setActive(true);
  auto* hold = copy.findChild("Hold")->getComponent<Button>();
  EXPECT_TRUE(hold->pointerDown());
  EXPECT_TRUE(hold->pointerUp());
  EXPECT_EQ(copy.findChild("Target")->getComponent<Recorder>()->calls,
            (std::vector<std::string>{"second", "level 2"}));
  EXPECT_TRUE(templateRoot->findChild("Target")->getComponent<Recorder>()->calls.empty());
}

}  // namespace
}  // namespace vondra::platform
