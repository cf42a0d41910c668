#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_binding.h"

namespace vondra::platform {

// A control that runs its bindings, in the order they were bound, when pressed. The renderer's
// clicks, the runner's scripted presses and the tests all go through press().
class Button : public Component {
  VONDRA_COMPONENT(Button)
 public:
  using Binding = UiBinding;

  bool interactable = true;

  // Runs `target`'s registered operation `operation` with `argument` (parsed as the operation
  // expects).
  void bind(Component& target, std::string operation, std::string argument = {});
  void bind(std::function<void()> action);
  std::size_t bindingCount() const { return bindings_.size(); }
  const std::vector<Binding>& bindings() const { return bindings_; }

  // False, and nothing runs, when the object is not active in the hierarchy, the button is
  // disabled or not interactable, or an enclosing canvas group is not interactable. Otherwise
  // the button's object becomes the selected element first, then the bindings run; a binding
  // that fails is logged and the next one still runs.
  bool press();

 private:
  std::vector<Binding> bindings_;
};

}  // namespace vondra::platform
