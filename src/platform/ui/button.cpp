#include "platform/ui/button.h"

#include "platform/core/engine.h"
#include "platform/ui/interaction.h"
#include "platform/ui/selection.h"

namespace vondra::platform {

const TypeInfo& Button::staticType() {
  static const TypeInfo type = [] {
    TypeInfo info = TypeBuilder<Button>("Button").build();
    info.fields.push_back(bindingField(&Button::bindings_));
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

bool Button::press() {
  if (!canInteract(*this, interactable)) return false;
  Engine& owner = engine();
  owner.service<Selection>().select(&gameObject());
  runBindings(bindings_, owner.log(), describeControl(*this));
  return true;
}

}  // namespace vondra::platform
