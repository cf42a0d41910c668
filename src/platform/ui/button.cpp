/*
 * Runs one of a control's three binding lists for each pointer event. Going down and clicking both
 * pass through select(), which checks that the control can be used and moves the selection before
 * any binding runs. Coming up checks just the count that pointerDown() raised, so downs and ups
 * have to be paired.
 */
#include "platform/ui/button.h"

#include "platform/core/engine.h"
#include "platform/ui/interaction.h"
#include "platform/ui/selection.h"

namespace vondra::platform {

const TypeInfo& Button::staticType() {
  static const TypeInfo type = [] {
    TypeInfo info = TypeBuilder<Button>("Button").build();
    // Takes the default name, "bindings"; the other two lists pass names of their own so the three
    // fields stay distinct.
    info.fields.push_back(bindingField(&Button::bindings_));
    info.fields.push_back(bindingField(&Button::downBindings_, "pointerDownBindings"));
    info.fields.push_back(bindingField(&Button::upBindings_, "pointerUpBindings"));
    return info;
  }();
  return type;
}

void Button::bind(Component& target, std::string operation, std::string argument) {
  bindings_.push_back(Binding::toOperation(target, std::move(operation), std::move(argument)));
}

void Button::bind(std::function<void()> action) {
  bindings_.push_back(Binding::toAction(std::move(action)));
}

void Button::bindPointerDown(Component& target, std::string operation, std::string argument) {
  downBindings_.push_back(Binding::toOperation(target, std::move(operation), std::move(argument)));
}

void Button::bindPointerDown(std::function<void()> action) {
  downBindings_.push_back(Binding::toAction(std::move(action)));
}

void Button::bindPointerUp(Component& target, std::string operation, std::string argument) {
  upBindings_.push_back(Binding::toOperation(target, std::move(operation), std::move(argument)));
}

void Button::bindPointerUp(std::function<void()> action) {
  upBindings_.push_back(Binding::toAction(std::move(action)));
}

bool Button::select() {
  if (!canInteract(*this, interactable)) return false;
  engine().service<Selection>().select(&gameObject());
  return true;
}

bool Button::pointerDown() {
  if (!select()) return false;
  // Counted before the bindings run, so a binding that calls pointerUp() finds the button held.
  // Two pointers down make 2, and each release takes one off.
  ++heldBy_;
  const Engine::Action action(engine(), this, "pointerDown");
  runBindings(downBindings_, engine().log(), describeControl(*this));
  return true;
}

bool Button::pointerUp() {
  if (heldBy_ <= 0) return false;
  // Lowered first: with a count of 1, a release binding that calls pointerUp() again gets false
  // instead of running the list twice.
  --heldBy_;
  const Engine::Action action(engine(), this, "pointerUp");
  runBindings(upBindings_, engine().log(), describeControl(*this));
  return true;
}

bool Button::click() {
  if (!select()) return false;
  const Engine::Action action(engine(), this, "click");
  runBindings(bindings_, engine().log(), describeControl(*this));
  return true;
}

bool Button::press() {
  // Down, click and up of one press are one player action.
  const Engine::Action action(engine(), this, "press");
  if (!pointerDown()) return false;
  // The result is ignored because a press-down binding may have made the button unusable;
  // pointerUp() must still run to bring the held count back.
  click();
  pointerUp();
  return true;
}

}  // namespace vondra::platform
