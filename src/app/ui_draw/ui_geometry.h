#pragma once

#include <optional>
#include <vector>

#include "app/ui_draw/draw_command.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace vondra::app {

// The sprite's part of its texture; where that part borders other texels, it stops half a texel
// inside. A sprite without a size of its own (or without a texture) shows the whole texture.
UvRect spriteUvs(const platform::Sprite& sprite);

// What a Horizontal (from the left) or Vertical (from the bottom) fill leaves of a picture:
// the rect cut to `amount` of its width or height, and the texture cut alike, so the picture
// is clipped rather than squeezed. FillMethod::None (and Radial360, which is not a quad) gives
// the whole rect. Nothing when the amount is 0.
struct FilledQuad {
  ScreenRect rect;
  UvRect uv;
};
std::optional<FilledQuad> linearFill(const ScreenRect& rect, const UvRect& uv,
                                     platform::Image::FillMethod method, float amount);

// A Radial360 fill as a fan: `points[0]` is the rect's centre, then the rect's edge from the
// middle of its top edge round to the sweep's end (clockwise or not on the screen), passing the
// corners on the way. The angle runs over the rect as if it were square, so 1/8 ends exactly at
// a corner and 1/4 at the middle of a side, as a gauge's picture is drawn. `uvs` match
// `points`. Empty when the amount is 0.
struct FilledFan {
  std::vector<platform::Vec2> points;
  std::vector<platform::Vec2> uvs;
};
FilledFan radialFill(const ScreenRect& rect, const UvRect& uv, float amount, bool clockwise);

// The corners of `rect` (top-left, top-right, bottom-right, bottom-left) turned by `degrees`
// about its `pivot` (0..1 across it), counter-clockwise on the screen as an element's rotation
// turns it.
std::vector<platform::Vec2> turnedCorners(const ScreenRect& rect, platform::Vec2 pivot,
                                          float degrees);

// A toggle's check box: a square of 80% of the smaller side, at the left (middle of its height)
// when the rect is wide, else in the centre.
ScreenRect checkBoxRect(const ScreenRect& toggleRect);
// The three points of a check mark inside `box`.
std::vector<platform::Vec2> checkMarkPoints(const ScreenRect& box);

// `rect` moved in by `by` px on every side (never below an empty size).
ScreenRect inset(const ScreenRect& rect, float by);

}  // namespace vondra::app
