/*
 * Turns draw commands into calls on one draw list, in the order given, so a later command covers
 * an earlier one. Commands without opacity are dropped first. Outlines and polylines go straight
 * to the list, while quads and fans ask the texture cache for a texture name, where 0 means plain
 * colour. Texts are laid out by layoutText, measured with the same fonts that draw them.
 */
#include "app/ui_draw/command_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string_view>

#include "app/ui_draw/text_layout.h"
#include "app/ui_draw/ui_fonts.h"
#include "app/ui_draw/ui_texture_cache.h"

namespace vondra::app {

namespace {
ImU32 toColor(const platform::Color& color) {
  // A channel outside 0..1 is pinned to the nearer end before it is packed into 8 bits: 1.2
  // becomes 255.
  const platform::Color c = glm::clamp(color, platform::Color{0.0f}, platform::Color{1.0f});
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
ImVec2 toVec(platform::Vec2 v) {
  return ImVec2(v.x, v.y);
}
ImTextureID toTextureId(unsigned int name) {
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name));
}
bool visible(const platform::Color& color) {
  // A NaN alpha fails this comparison too, so such a command is skipped.
  return color.a > 0.0f;
}
}  // namespace

void CommandPainter::paint(const std::vector<DrawCommand>& commands) {
  for (const DrawCommand& command : commands) paint(command);
}

void CommandPainter::paint(const DrawCommand& command) {
  if (!visible(command.color)) return;
  const ImVec2 min(command.rect.x, command.rect.y);
  const ImVec2 max(command.rect.x + command.rect.width, command.rect.y + command.rect.height);
  switch (command.kind) {
    case DrawCommand::Kind::Quad:
      paintQuad(command);
      break;
    case DrawCommand::Kind::Fan:
      paintFan(command);
      break;
    case DrawCommand::Kind::Text:
      paintText(command);
      break;
    case DrawCommand::Kind::Outline:
      list_.AddRect(min, max, toColor(command.color), 0.0f, 0, command.thickness);
      break;
    case DrawCommand::Kind::Polyline: {
      std::vector<ImVec2> points;
      for (platform::Vec2 p : command.points) points.push_back(toVec(p));
      list_.AddPolyline(points.data(), static_cast<int>(points.size()), toColor(command.color), 0,
                        command.thickness);
      break;
    }
  }
}

void CommandPainter::paintQuad(const DrawCommand& command) {
  const ImVec2 min(command.rect.x, command.rect.y);
  const ImVec2 max(command.rect.x + command.rect.width, command.rect.y + command.rect.height);
  const unsigned int texture = textures_.textureFor(command.texture);
  if (texture == 0) {
    list_.AddRectFilled(min, max, toColor(command.color));
    return;
  }
  list_.AddImage(toTextureId(texture), min, max, toVec(command.uv.min), toVec(command.uv.max),
                 toColor(command.color));
}

void CommandPainter::paintFan(const DrawCommand& command) {
  const std::size_t count = command.points.size();
  // Fewer than three points make no triangle, and each point reads its uv at the same index below.
  if (count < 3 || command.uvs.size() != count) return;
  const unsigned int texture = textures_.textureFor(command.texture);
  // Pushed before PrimReserve, because a texture change can start a new draw call and the reserved
  // indices are counted to the current one.
  if (texture != 0) list_.PushTextureID(toTextureId(texture));
  // Points without a texture sample the font atlas's white pixel, which leaves their colour
  // unchanged.
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  const ImU32 color = toColor(command.color);
  // The reserved counts must match what is written: 5 points give 3 triangles, so 9 indices and 5
  // vertices.
  const int triangles = static_cast<int>(count) - 2;
  list_.PrimReserve(triangles * 3, static_cast<int>(count));
  // Read after PrimReserve, which may restart the numbering, and before PrimWriteVtx advances it.
  const auto first = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
  for (std::size_t i = 0; i < count; ++i)
    list_.PrimWriteVtx(toVec(command.points[i]), texture != 0 ? toVec(command.uvs[i]) : white,
                       color);
  // Four points give the triangles (0, 1, 2) and (0, 2, 3), counted from `first`.
  for (int t = 0; t < triangles; ++t) {
    list_.PrimWriteIdx(first);
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + t + 1));
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + t + 2));
  }
  if (texture != 0) list_.PopTextureID();
}

void CommandPainter::paintText(const DrawCommand& command) {
  if (fonts_.fontFor(command.fontSize) == nullptr || !(command.fontSize > 0.0f)) return;
  const ImU32 color = toColor(command.color);
  const TextLayout layout = layoutText(
      command.rect, command.text, command.fontSize, command.alignment,
      [this](std::string_view text, float size) { return textWidthIn(fonts_, text, size); });
  // Looked up again because the layout may have shrunk the text below the size the command asked
  // for.
  ImFont* font = fonts_.fontFor(layout.fontSize);
  for (const PlacedLine& line : layout.lines)
    if (!line.text.empty())
      list_.AddText(font, layout.fontSize, ImVec2(line.ink.x, line.ink.y), color, line.text.data(),
                    line.text.data() + line.text.size());
  // The layout of an empty text still has one line of zero width, so the caret shows there too. At
  // size 28 it runs from 2.8 to 26.6 px below the line's top and is 2 px thick.
  if (command.caret && !layout.lines.empty()) {
    const ScreenRect& last = layout.lines.back().ink;
    const float size = layout.fontSize;
    const float x = last.x + last.width + 1.0f;
    list_.AddLine(ImVec2(x, last.y + size * 0.1f), ImVec2(x, last.y + size * 0.95f), color,
                  std::max(1.0f, size / 14.0f));
  }
}

}  // namespace vondra::app
