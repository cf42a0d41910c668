#pragma once

#include <vector>

#include "app/ui_draw/draw_command.h"
#include "platform/core/math.h"

namespace vondra::platform {
class Engine;
class GameObject;
class InputField;
}  // namespace vondra::platform

namespace vondra::app {

// What the pointer and the keyboard are doing to the controls this frame.
struct UiLook {
  const platform::GameObject* hovered = nullptr;  // under the mouse
  std::vector<const platform::GameObject*> held;  // pressed down, pointer still on it
  const platform::InputField* editing = nullptr;  // the field being typed into
  bool caretOn = false;                           // the blinking caret is lit
  bool highlightSelection = false;                // outline the selected element
};

// How a control (an object with a Button, Toggle or InputField) looks; None for other objects.
enum class ControlState { None, Normal, Hovered, Pressed, Disabled };
ControlState controlStateOf(const platform::GameObject& object, const UiLook& look);
// The tint a control's own pictures and texts take in a state (alpha included).
platform::Color controlTint(ControlState state);

// Everything the active canvases show, in drawing order, laid out from the reference layout
// onto a screen of `screenSize` window pixels: pictures and plain panels (tinted, faded by
// their canvas groups, cut by their fill), check boxes of toggles, input fields with their
// text and caret, the hover and press looks, texts.
std::vector<DrawCommand> buildUiDrawList(platform::Engine& engine, platform::Vec2 screenSize,
                                         const UiLook& look);

}  // namespace vondra::app
