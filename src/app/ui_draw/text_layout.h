#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui_draw/draw_command.h"
#include "platform/ui/text.h"

namespace vondra::app {

// The width in px of a run of text drawn at a font size; the painter asks the font, tests may
// ask the same font without a window.
using TextWidth = std::function<float(std::string_view text, float fontSize)>;

// A text never shrinks below this share of the size it asks for: smaller would not read.
inline constexpr float kSmallestTextShare = 0.5f;

// One line of a text as it is drawn: its characters and the box its glyphs take.
struct PlacedLine {
  std::string text;
  ScreenRect ink;
};

// A text set inside its box. It keeps its own size on one line (each '\n' starts a line) when
// that fits; else it shrinks a little on one line, then breaks at spaces into more lines, down
// to kSmallestTextShare of its size. `fits` is false when even that leaves a line wider than
// the box or the lines taller than it; the lines are then drawn at the smallest size anyway.
// The block is centred up and down, each line aligned across as the text asks.
struct TextLayout {
  float fontSize = 0.0f;
  std::vector<PlacedLine> lines;
  bool fits = true;
};
TextLayout layoutText(const ScreenRect& box, std::string_view text, float fontSize,
                      platform::Text::Alignment alignment, const TextWidth& width);

}  // namespace vondra::app
