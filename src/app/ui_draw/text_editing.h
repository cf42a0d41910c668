#pragma once

#include <string_view>

#include "platform/core/handle.h"

namespace vondra::platform {
class Component;
class InputField;
}  // namespace vondra::platform

namespace vondra::app {

// The input field the player is typing into. Typed text goes through InputField::setText, so
// the field's character limit and value-changed handlers apply; finishing (Enter, a click
// elsewhere, the window losing focus) runs its end-edit handlers once. The field is held by
// handle, so one destroyed while focused is dropped without a call.
class TextEditing {
 public:
  // Starts editing `field`, finishing the edit of another field first.
  void begin(platform::InputField& field);
  platform::InputField* field() const;
  bool active() const { return field() != nullptr; }

  void type(std::string_view utf8);
  // Removes the last character (all the bytes of it).
  void backspace();
  // The player is done: end-edit handlers run, and nothing is focused.
  void finish();
  // Drops a field that is gone, and finishes one the player can no longer use (hidden,
  // disabled, made not interactable).
  void finishIfUnusable();

 private:
  platform::Handle<platform::Component> field_;
};

// `text` without its last UTF-8 character (empty stays empty).
std::string_view withoutLastCharacter(std::string_view text);

}  // namespace vondra::app
