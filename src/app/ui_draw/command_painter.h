#pragma once

#include <vector>

#include "app/ui_draw/draw_command.h"

struct ImDrawList;

namespace vondra::app {

class UiFonts;
class UiTextureCache;

// Paints draw commands onto a draw list of the UI library, uploading pictures on the way.
class CommandPainter {
 public:
  CommandPainter(ImDrawList& list, const UiFonts& fonts, UiTextureCache& textures)
      : list_(list), fonts_(fonts), textures_(textures) {}

  void paint(const std::vector<DrawCommand>& commands);
  void paint(const DrawCommand& command);

 private:
  void paintQuad(const DrawCommand& command);
  void paintFan(const DrawCommand& command);
  void paintText(const DrawCommand& command);

  ImDrawList& list_;
  const UiFonts& fonts_;
  UiTextureCache& textures_;
};

}  // namespace vondra::app
