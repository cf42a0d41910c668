#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/type_info.h"

namespace vondra::platform {

class DebugLog;

// One thing a control runs when used: a component's operation found by name (with its text
// argument), or a piece of code. The target is held by handle, so a target destroyed since the
// binding was made is noticed and skipped.
struct UiBinding {
  Handle<Component> target;
  std::string targetType;  // kept for messages once the target is gone
  std::string operation;
  std::string argument;
  std::function<void()> action;

  static UiBinding toOperation(Component& target, std::string operation, std::string argument);
  static UiBinding toAction(std::function<void()> action);

  // "UI_Manager.Play", "UI_Manager.Load(2)", or "(code)" for an action.
  std::string describe() const;

  // Runs it. Nothing escapes: a missing target or operation, or whatever the operation throws,
  // becomes one line in `log` that starts with `owner` (e.g. `Button "Play"`).
  void run(DebugLog& log, const std::string& owner) const;
};

// Runs the bindings in order, each on its own (one failing does not stop the next). Works on a
// copy, so an operation may add bindings to the list it came from.
void runBindings(std::vector<UiBinding> bindings, DebugLog& log, const std::string& owner);

// How a control names itself in the log: `Button "Play"`.
std::string describeControl(const Component& control);

// An engine field over a list of bindings, so a copied template's bindings to components inside
// the template point at the copies.
template <class T>
FieldInfo bindingField(std::vector<UiBinding> T::*member, std::string name = "bindings");

namespace detail {
GameObject* bindingObject(const UiBinding& binding);
void remapBinding(UiBinding& binding, const ReferenceMap& map);
}  // namespace detail

template <class T>
FieldInfo bindingField(std::vector<UiBinding> T::*member, std::string name) {
  FieldInfo field;
  field.name = std::move(name);
  field.isArray = true;
  field.size = [member](const Component& c) { return (static_cast<const T&>(c).*member).size(); };
  field.object = [member](const Component& c, std::size_t i) -> GameObject* {
    const auto& list = static_cast<const T&>(c).*member;
    return i < list.size() ? detail::bindingObject(list[i]) : nullptr;
  };
  field.remap = [member](Component& c, const ReferenceMap& map) {
    for (UiBinding& binding : static_cast<T&>(c).*member) detail::remapBinding(binding, map);
  };
  return field;
}

}  // namespace vondra::platform
