#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace vondra::platform {

// A one-line text entry. The text is UTF-8; `characterLimit` counts characters (code points),
// not bytes, and a longer text is cut to it when set.
class InputField : public Component {
  VONDRA_COMPONENT(InputField)
 public:
  int characterLimit = 0;  // 0 (or less) = no limit
  bool interactable = true;

  const std::string& text() const { return text_; }
  // Cuts to the limit, then runs the value-changed handlers in order if the text changed.
  void setText(std::string text);

  void onValueChanged(std::function<void(const std::string&)> handler);
  void onEndEdit(std::function<void(const std::string&)> handler);
  // The player is done typing: runs the end-edit handlers with the text.
  void endEdit();

  // Starts editing: gated like Button::press, makes the field the selected element.
  bool press();

 private:
  using Handlers = std::vector<std::function<void(const std::string&)>>;
  void run(const Handlers& handlers, const char* what);

  std::string text_;
  Handlers valueChanged_;
  Handlers endEdit_;
};

// `text` cut to at most `limit` UTF-8 characters (never inside one); unchanged for limit <= 0.
std::string limitCharacters(std::string text, int limit);

}  // namespace vondra::platform
