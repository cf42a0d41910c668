#include "app/ui_draw/text_layout.h"

#include <algorithm>

namespace vondra::app {

namespace {

// Each step down keeps this share of the size before it.
constexpr float kShrinkStep = 0.92f;
// A text first shrinks on its own line to this share; only past it does it break into lines.
constexpr float kOneLineShare = 0.75f;
// A little room so glyphs whose ink runs past their advance stay inside.
constexpr float kEdgeRoom = 0.98f;

std::vector<std::string> explicitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at; (at = text.find('\n')) != std::string_view::npos;) {
    lines.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  lines.emplace_back(text);
  return lines;
}

// Breaks every line at spaces so that each part is at most `room` wide where it can be; a
// single word wider than that stays whole.
std::vector<std::string> wrapped(const std::vector<std::string>& lines, float size, float room,
                                 const TextWidth& width) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::string current;
    std::size_t start = 0;
    while (start <= line.size()) {
      const std::size_t end = std::min(line.find(' ', start), line.size());
      const std::string word = line.substr(start, end - start);
      const std::string joined = current.empty() ? word : current + " " + word;
      if (!current.empty() && width(joined, size) > room) {
        out.push_back(current);
        current = word;
      } else {
        current = joined;
      }
      start = end + 1;
    }
    out.push_back(current);
  }
  return out;
}

bool fitsIn(const std::vector<std::string>& lines, float size, const ScreenRect& box,
            const TextWidth& width) {
  if (static_cast<float>(lines.size()) * size > box.height) return false;
  return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return width(line, size) <= box.width * kEdgeRoom;
  });
}

}  // namespace

TextLayout layoutText(const ScreenRect& box, std::string_view text, float fontSize,
                      platform::Text::Alignment alignment, const TextWidth& width) {
  TextLayout layout;
  const std::vector<std::string> own = explicitLines(text);
  std::vector<std::string> lines = own;
  float size = fontSize;
  bool found = fitsIn(own, size, box, width);
  for (float s = fontSize * kShrinkStep; !found && s >= fontSize * kOneLineShare; s *= kShrinkStep)
    if (fitsIn(own, s, box, width)) {
      size = s;
      found = true;
    }
  for (float s = fontSize; !found && s >= fontSize * kSmallestTextShare; s *= kShrinkStep) {
    lines = wrapped(own, s, box.width * kEdgeRoom, width);
    size = s;
    found = fitsIn(lines, s, box, width);
  }
  if (!found) {
    size = fontSize * kSmallestTextShare;
    lines = wrapped(own, size, box.width * kEdgeRoom, width);
  }
  layout.fontSize = size;
  layout.fits = found;
  float y = box.y + (box.height - size * static_cast<float>(lines.size())) * 0.5f;
  for (std::string& line : lines) {
    const float w = width(line, size);
    float x = box.x;
    if (alignment == platform::Text::Alignment::Center)
      x += (box.width - w) * 0.5f;
    else if (alignment == platform::Text::Alignment::Right)
      x += box.width - w;
    layout.lines.push_back(PlacedLine{std::move(line), ScreenRect{x, y, w, size}});
    y += size;
  }
  return layout;
}

}  // namespace vondra::app
