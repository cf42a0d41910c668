#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_binding.h"

namespace vondra::platform {

// An on/off control. Its handlers (code taking the new value, and bound operations without an
// argument) run in the order they were added, and only when the value really changes.
class Toggle : public Component {
  VONDRA_COMPONENT(Toggle)
 public:
  bool interactable = true;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);

  void onValueChanged(std::function<void(bool)> handler);
  void bind(Component& target, std::string operation);

  // Flips the value, gated and selecting like Button::press.
  bool press();

 private:
  // One entry per handler, in order: a bound operation in `bindings_`, or code in `code_` (the
  // other list holds an empty entry at that place).
  std::vector<UiBinding> bindings_;
  std::vector<std::function<void(bool)>> code_;
  bool isOn_ = false;
};

}  // namespace vondra::platform
