/*
 * Builds bindings, runs them and keeps their targets right when a template is copied. A binding
 * holds either code or a named operation on a component, and run() tells them apart by whether
 * action is set. The operation name is looked up at each run rather than when the binding is made,
 * so an unknown name shows up only then, as a log line. Controls pass describeControl() as the
 * owner that opens each message.
 */
#include "platform/ui/ui_binding.h"

#include <exception>

#include "platform/core/component.h"
#include "platform/core/debug_log.h"

namespace vondra::platform {

UiBinding UiBinding::toOperation(Component& target, std::string operation, std::string argument) {
  UiBinding binding;
  binding.target = target.handle();
  binding.targetType = target.typeInfo().name;
  binding.operation = std::move(operation);
  binding.argument = std::move(argument);
  return binding;
}

UiBinding UiBinding::toAction(std::function<void()> action) {
  UiBinding binding;
  binding.action = std::move(action);
  return binding;
}

std::string UiBinding::describe() const {
  if (action) return "(code)";
  std::string text = targetType + "." + operation;
  if (!argument.empty()) text += "(" + argument + ")";
  return text;
}

void UiBinding::run(DebugLog& log, const std::string& owner) const {
  try {
    if (action) {
      action();
      return;
    }
    // Resolved anew on each run, since a binding that ran earlier in the same list may have
    // destroyed the target.
    Component* component = target.get();
    if (component == nullptr) {
      log.write(owner + ": " + describe() + " skipped, its target was destroyed");
      return;
    }
    const OperationInfo* found = component->typeInfo().findOperation(operation);
    if (found == nullptr) {
      log.write(owner + ": " + targetType + " has no operation " + operation + "; skipped");
      return;
    }
    found->call(*component, argument);
  } catch (const std::exception& e) {
    // Caught inside the single binding, which is what lets the loop in runBindings() go on to the
    // next one.
    log.write(owner + ": " + describe() + " failed: " + e.what());
  } catch (...) {
    log.write(owner + ": " + describe() + " failed");
  }
}

void runBindings(std::vector<UiBinding> bindings, DebugLog& log, const std::string& owner) {
  for (const UiBinding& binding : bindings) binding.run(log, owner);
}

std::string describeControl(const Component& control) {
  return control.typeInfo().name + " \"" + control.gameObject().name + "\"";
}

namespace detail {
// Gives the object that owns the target component, or null when the handle yields no component.
GameObject* bindingObject(const UiBinding& binding) {
  Component* component = binding.target.get();
  return component != nullptr ? &component->gameObject() : nullptr;
}

// Only a target that the map has a copy for is redirected. A binding to a component outside the
// copied template keeps its original target.
void remapBinding(UiBinding& binding, const ReferenceMap& map) {
  if (Component* original = binding.target.get())
    if (Component* copy = map.map(original)) binding.target = copy->handle();
}
}  // namespace detail

}  // namespace vondra::platform
