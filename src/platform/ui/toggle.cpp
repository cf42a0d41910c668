/*
 * Keeps an on/off value and runs its handlers when that value changes. Code and bound operations
 * live in two lists that grow together, so one index walks both in the order the handlers were
 * added.
 */
#include "platform/ui/toggle.h"

#include <exception>

#include "platform/core/engine.h"
#include "platform/ui/interaction.h"
#include "platform/ui/selection.h"

namespace vondra::platform {

const TypeInfo& Toggle::staticType() {
  static const TypeInfo type = [] {
    TypeInfo info = TypeBuilder<Toggle>("Toggle").build();
    info.fields.push_back(bindingField(&Toggle::bindings_));
    return info;
  }();
  return type;
}

void Toggle::onValueChanged(std::function<void(bool)> handler) {
  // The empty entry keeps both lists the same length; without it, later handlers would pair with
  // the wrong slot.
  bindings_.emplace_back();
  code_.push_back(std::move(handler));
}

void Toggle::bind(Component& target, std::string operation) {
  bindings_.push_back(UiBinding::toOperation(target, std::move(operation), {}));
  code_.emplace_back();
}

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the handlers run, so one that sets the same value again returns at the check
  // above instead of recursing.
  isOn_ = on;
  // Copies, so a handler may add handlers.
  const std::vector<UiBinding> bindings = bindings_;
  const std::vector<std::function<void(bool)>> code = code_;
  DebugLog& log = engine().log();
  const std::string owner = describeControl(*this);
  const Engine::Action action(engine(), this, "value change");
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (!code[i]) {
      bindings[i].run(log, owner);
      continue;
    }
    try {
      // Passes the value of this change, not isOn_, which an earlier handler may have flipped
      // back.
      code[i](on);
    } catch (const std::exception& e) {
      log.write(owner + ": a value-changed handler failed: " + e.what());
    } catch (...) {
      log.write(owner + ": a value-changed handler failed");
    }
  }
}

bool Toggle::press() {
  if (!canInteract(*this, interactable)) return false;
  engine().service<Selection>().select(&gameObject());
  setIsOn(!isOn_);
  return true;
}

}  // namespace vondra::platform
