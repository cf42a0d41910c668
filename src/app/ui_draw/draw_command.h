#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace vondra::platform {
class GameObject;
}

namespace vondra::app {

using ScreenRect = platform::UiRect::Rect;

// A part of a texture, 0..1 from its top-left corner.
struct UvRect {
  platform::Vec2 min{0.0f};
  platform::Vec2 max{1.0f};
};

// One thing to paint on the screen, in window pixels (x right, y down). The interface and the
// ad overlay are turned into a list of these without touching the graphics library, so what is
// drawn where can be checked without a window.
struct DrawCommand {
  enum class Kind {
    Quad,      // `rect` in `color`, or `texture`'s `uv` part tinted by `color`
    Fan,       // triangles from `points[0]` to each pair of the following points; `uvs` alike
    Text,      // `text` at `fontSize` px inside `rect`, aligned, centred up and down
    Outline,   // the border of `rect`, `thickness` px
    Polyline,  // an open line through `points`, `thickness` px
  };

  Kind kind = Kind::Quad;
  ScreenRect rect;
  platform::Color color{1.0f};
  std::shared_ptr<platform::Texture> texture;  // Quad and Fan; null for plain colour
  UvRect uv;
  std::vector<platform::Vec2> points;
  std::vector<platform::Vec2> uvs;
  float thickness = 1.0f;
  std::string text;
  float fontSize = 0.0f;
  platform::Text::Alignment alignment = platform::Text::Alignment::Center;
  bool caret = false;  // Text: a text cursor right after the last character
  const platform::GameObject* object = nullptr;  // the interface element it draws, if any
};

DrawCommand quadCommand(const ScreenRect& rect, const platform::Color& color);
DrawCommand outlineCommand(const ScreenRect& rect, const platform::Color& color, float thickness);
DrawCommand textCommand(const ScreenRect& rect, std::string text, float fontSize,
                        const platform::Color& color,
                        platform::Text::Alignment alignment = platform::Text::Alignment::Center);

}  // namespace vondra::app
