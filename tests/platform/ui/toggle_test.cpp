/*
 * Checks that a Toggle calls its handlers in the order they were added, and only when its value
 * really changes. Lambdas and an operation bound by name all append to one list of strings, so a
 * single comparison proves both which handlers ran and their order.
 */
#include "platform/ui/toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selection.h"

namespace vondra::platform {
namespace {

class Counter : public Component {
  VONDRA_COMPONENT(Counter)
 public:
  // Points at the test's own list and must be set before the toggle first changes, as changed()
  // follows it unchecked.
  std::vector<std::string>* calls = nullptr;
  void changed() { calls->push_back("bound"); }
};

const TypeInfo& Counter::staticType() {
  // The name given to op() is the one the test later passes to bind().
  static const TypeInfo type =
      TypeBuilder<Counter>("Counter").op("changed", &Counter::changed).build();
  return type;
}

TEST(Toggle, RunsItsHandlersInOrderOnlyWhenTheValueChanges) {
  DebugLog log;
  Engine engine(log);
  Toggle* toggle = nullptr;
  std::vector<std::string> calls;
  engine.loadSceneNow("Test", [&](Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    toggle = &s.createObject("Sound", &canvas).addComponent<Toggle>();
    Counter& counter = s.createObject("Counter").addComponent<Counter>();
    counter.calls = &calls;
    toggle->onValueChanged(
        [&](bool on) { calls.push_back(std::string("first ") + (on ? "on" : "off")); });
    toggle->bind(counter, "changed");
    toggle->onValueChanged(
        [&](bool on) { calls.push_back(std::string("last ") + (on ? "on" : "off")); });
  });
  engine.frame(1.0f / 60);

  toggle->setIsOn(false);  // already off
  EXPECT_TRUE(calls.empty());
  toggle->setIsOn(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"first on", "bound", "last on"}));
  toggle->setIsOn(true);
  EXPECT_EQ(calls.size(), 3u);

  calls.clear();
  EXPECT_TRUE(toggle->press());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(calls, (std::vector<std::string>{"first off", "bound", "last off"}));
  EXPECT_EQ(engine.service<Selection>().current(), &toggle->gameObject());

  // The list is emptied before each new step, so an empty list here proves the refused press ran
  // no handler.
  calls.clear();
  toggle->interactable = false;
  EXPECT_FALSE(toggle->press());
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace vondra::platform
