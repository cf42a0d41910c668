/*
 * Stores a text and reports it to two lists of handlers. setText() cuts, compares and stores
 * before it notifies, while endEdit() reports the text as it stands; both go through run(), which
 * keeps one handler's failure from stopping the next.
 */
#include "platform/ui/input_field.h"

#include <exception>

#include "platform/core/engine.h"
#include "platform/ui/interaction.h"
#include "platform/ui/selection.h"
#include "platform/ui/ui_binding.h"

namespace vondra::platform {

const TypeInfo& InputField::staticType() {
  static const TypeInfo type = TypeBuilder<InputField>("InputField")
                                   .op("setText", &InputField::setText)
                                   .op("endEdit", &InputField::endEdit)
                                   .build();
  return type;
}

std::string limitCharacters(std::string text, int limit) {
  if (limit <= 0) return text;
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes (10xxxxxx) belong to the character before them.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // Checked at the first byte of a character, so the cut falls between characters. With limit 2,
    // "aéb" has its b at byte 3; two characters are already counted, and resizing to 3 keeps "aé"
    // whole.
    if (characters == limit) {
      text.resize(i);
      break;
    }
    ++characters;
  }
  return text;
}

void InputField::setText(std::string text) {
  text = limitCharacters(std::move(text), characterLimit);
  // Compared after the cut: with limit 3 and "abc" stored, setting "abcd" runs no handler. It also
  // ends the recursion when a handler sets the same text again.
  if (text == text_) return;
  text_ = std::move(text);
  run(valueChanged_, "value-changed");
}

void InputField::onValueChanged(std::function<void(const std::string&)> handler) {
  valueChanged_.push_back(std::move(handler));
}

void InputField::onEndEdit(std::function<void(const std::string&)> handler) {
  endEdit_.push_back(std::move(handler));
}

void InputField::endEdit() {
  run(endEdit_, "end-edit");
}

bool InputField::press() {
  if (!canInteract(*this, interactable)) return false;
  engine().service<Selection>().select(&gameObject());
  return true;
}

void InputField::run(const Handlers& handlers, const char* what) {
  const Handlers copy = handlers;  // a handler may add handlers
  const std::string text = text_;  // every handler sees the same text
  DebugLog& log = engine().log();
  const Engine::Action action(engine(), this, what);
  for (const auto& handler : copy) {
    try {
      // An empty handler is skipped, since calling an empty std::function throws.
      if (handler) handler(text);
    } catch (const std::exception& e) {
      log.write(describeControl(*this) + ": a " + what + " handler failed: " + e.what());
    } catch (...) {
      log.write(describeControl(*this) + ": a " + what + " handler failed");
    }
  }
}

}  // namespace vondra::platform
