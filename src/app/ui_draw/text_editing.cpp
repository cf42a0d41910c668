/*
 * Routes typing to one input field held by handle. Each call resolves the handle anew, so typing
 * with no field, or with a destroyed one, does nothing.
 */
#include "app/ui_draw/text_editing.h"

#include <string>

#include "platform/ui/input_field.h"
#include "platform/ui/interaction.h"

namespace vondra::app {

std::string_view withoutLastCharacter(std::string_view text) {
  std::size_t end = text.size();
  // Continuation bytes (10xxxxxx) belong to the character that starts before them.
  while (end > 0 && (static_cast<unsigned char>(text[end - 1]) & 0xC0) == 0x80) --end;
  // `end` is now just past the lead byte: for the two bytes C3 A9 the loop dropped A9 and this
  // drops C3.
  if (end > 0) --end;
  return text.substr(0, end);
}

void TextEditing::begin(platform::InputField& field) {
  // Beginning again on the same field keeps the edit going, without running its end-edit handlers.
  if (this->field() == &field) return;
  finish();
  field_ = field.handle();
}

platform::InputField* TextEditing::field() const {
  // The cast holds because begin() is the only place that sets a target, and it takes an
  // InputField.
  return static_cast<platform::InputField*>(field_.get());
}

void TextEditing::type(std::string_view utf8) {
  if (platform::InputField* f = field()) f->setText(f->text() + std::string(utf8));
}

void TextEditing::backspace() {
  if (platform::InputField* f = field()) f->setText(std::string(withoutLastCharacter(f->text())));
}

void TextEditing::finish() {
  platform::InputField* f = field();
  // Cleared before endEdit, so a handler that calls finish() again finds no field and the edit
  // ends once.
  field_ = {};
  if (f != nullptr) f->endEdit();
}

void TextEditing::finishIfUnusable() {
  const platform::InputField* f = field();
  if (f == nullptr) {
    field_ = {};
    return;
  }
  if (!platform::canInteract(*f, f->interactable)) finish();
}

}  // namespace vondra::app
