/*
 * Builds the common kinds of draw command, setting the fields that each kind needs and leaving the
 * others at their defaults, so a caller can add a texture, a caret or an owner afterwards.
 */
#include "app/ui_draw/draw_command.h"

namespace vondra::app {

DrawCommand quadCommand(const ScreenRect& rect, const platform::Color& color) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Quad;
  command.rect = rect;
  command.color = color;
  return command;
}

DrawCommand outlineCommand(const ScreenRect& rect, const platform::Color& color, float thickness) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Outline;
  command.rect = rect;
  command.color = color;
  command.thickness = thickness;
  return command;
}

DrawCommand textCommand(const ScreenRect& rect, std::string text, float fontSize,
                        const platform::Color& color, platform::Text::Alignment alignment) {
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  command.rect = rect;
  // The text was taken by value, so a caller's temporary reaches the command without copying its
  // characters.
  command.text = std::move(text);
  command.fontSize = fontSize;
  command.color = color;
  command.alignment = alignment;
  return command;
}

}  // namespace vondra::app
