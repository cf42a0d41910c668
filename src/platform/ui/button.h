#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_binding.h"

namespace vondra::platform {

// A control with three lists of bindings, each run in the order it was bound:
// - press-down bindings, when a pointer (the mouse or a finger) goes down on it;
// - release bindings, when that pointer comes up again, wherever it has slid to;
// - click bindings, when the pointer comes up still over it (what ordinary buttons use).
// The window runs the three as the pointer moves. press() is a whole press at once (down, click,
// release): the keyboard's and controller's confirm, the runner's scripted presses and the tests.
class Button : public Component {
  VONDRA_COMPONENT(Button)
 public:
  using Binding = UiBinding;

  Button() = default;
  // A copy takes the settings and the bindings; no pointer holds it yet.
  Button(const Button& other)
      : Component(other),
        interactable(other.interactable),
        bindings_(other.bindings_),
        downBindings_(other.downBindings_),
        upBindings_(other.upBindings_) {}

  bool interactable = true;

  // Click bindings: `target`'s registered operation `operation` with `argument` (parsed as the
  // operation expects), or a piece of code.
  void bind(Component& target, std::string operation, std::string argument = {});
  void bind(std::function<void()> action);
  // Press-down and release bindings, the same way.
  void bindPointerDown(Component& target, std::string operation, std::string argument = {});
  void bindPointerDown(std::function<void()> action);
  void bindPointerUp(Component& target, std::string operation, std::string argument = {});
  void bindPointerUp(std::function<void()> action);

  // Every binding, of the three lists together.
  std::size_t bindingCount() const {
    return bindings_.size() + downBindings_.size() + upBindings_.size();
  }
  // The click bindings.
  const std::vector<Binding>& bindings() const { return bindings_; }
  const std::vector<Binding>& pointerDownBindings() const { return downBindings_; }
  const std::vector<Binding>& pointerUpBindings() const { return upBindings_; }

  // A pointer goes down on the button. False, and nothing runs, when the player cannot use it
  // now: the object is not active in the hierarchy, the button is disabled or not interactable,
  // or an enclosing canvas group is not interactable. Otherwise the button's object becomes the
  // selected element, the button counts as held, and the press-down bindings run.
  bool pointerDown();
  // A pointer that went down on it comes up: the release bindings run, even if the button can no
  // longer be used, so whatever the press started (a boost, a hold) always ends. False, and
  // nothing runs, when no pointer holds it.
  bool pointerUp();
  // Pointers down on it and not yet up.
  int heldBy() const { return heldBy_; }
  // The click: false, and nothing runs, when the player cannot use it now (as for pointerDown);
  // otherwise the object is selected and the click bindings run.
  bool click();
  // A whole press: pointerDown(), click() if the button can still be used, then pointerUp().
  // False, and nothing runs, when the player cannot use it now. A binding that fails is logged
  // and the next one still runs.
  bool press();

 private:
  bool select();

  std::vector<Binding> bindings_;
  std::vector<Binding> downBindings_;
  std::vector<Binding> upBindings_;
  int heldBy_ = 0;
};

}  // namespace vondra::platform
