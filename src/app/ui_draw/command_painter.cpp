#include "app/ui_draw/command_painter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string_view>

#include "app/ui_draw/ui_fonts.h"
#include "app/ui_draw/ui_texture_cache.h"

namespace vondra::app {

namespace {
ImU32 toColor(const platform::Color& color) {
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
  if (count < 3 || command.uvs.size() != count) return;
  const unsigned int texture = textures_.textureFor(command.texture);
  if (texture != 0) list_.PushTextureID(toTextureId(texture));
  const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
  const ImU32 color = toColor(command.color);
  const int triangles = static_cast<int>(count) - 2;
  list_.PrimReserve(triangles * 3, static_cast<int>(count));
  const auto first = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
  for (std::size_t i = 0; i < count; ++i)
    list_.PrimWriteVtx(toVec(command.points[i]), texture != 0 ? toVec(command.uvs[i]) : white,
                       color);
  for (int t = 0; t < triangles; ++t) {
    list_.PrimWriteIdx(first);
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + t + 1));
    list_.PrimWriteIdx(static_cast<ImDrawIdx>(first + t + 2));
  }
  if (texture != 0) list_.PopTextureID();
}

void CommandPainter::paintText(const DrawCommand& command) {
  ImFont* font = fonts_.fontFor(command.fontSize);
  if (font == nullptr || !(command.fontSize > 0.0f)) return;
  const float size = command.fontSize;
  const ImU32 color = toColor(command.color);
  // Lines are aligned one by one; the block is centred up and down in the rect.
  std::vector<std::string_view> lines;
  std::string_view rest = command.text;
  for (std::size_t at; (at = rest.find('\n')) != std::string_view::npos;) {
    lines.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  lines.push_back(rest);
  const float lineHeight = size;
  float y = command.rect.y + (command.rect.height - lineHeight * lines.size()) * 0.5f;
  float caretX = 0.0f;
  for (std::string_view line : lines) {
    const char* begin = line.data();
    const char* end = line.data() + line.size();
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x;
    float x = command.rect.x;
    if (command.alignment == platform::Text::Alignment::Center)
      x += (command.rect.width - width) * 0.5f;
    else if (command.alignment == platform::Text::Alignment::Right)
      x += command.rect.width - width;
    if (begin != end) list_.AddText(font, size, ImVec2(x, y), color, begin, end);
    caretX = x + width;
    y += lineHeight;
  }
  if (command.caret) {
    const float top = y - lineHeight;
    list_.AddLine(ImVec2(caretX + 1.0f, top + size * 0.1f),
                  ImVec2(caretX + 1.0f, top + size * 0.95f), color, std::max(1.0f, size / 14.0f));
  }
}

}  // namespace vondra::app
