#include "app/ui_draw/ui_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vondra::app {

using platform::Vec2;
using FillMethod = platform::Image::FillMethod;

UvRect spriteUvs(const platform::Sprite& sprite) {
  const platform::Sprite::Rect& part = sprite.rect();
  const auto& texture = sprite.texture();
  if (texture == nullptr || part.width <= 0.0f || part.height <= 0.0f) return UvRect{};
  const Vec2 size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  Vec2 min{part.x, part.y};
  Vec2 max{part.x + part.width, part.y + part.height};
  // Filtering reads half a texel around each sample: an edge inside the texture stops half a
  // texel short, so a neighbouring picture in the same texture does not bleed in.
  for (int axis = 0; axis < 2; ++axis) {
    if (min[axis] > 0.0f) min[axis] += 0.5f;
    if (max[axis] < size[axis]) max[axis] -= 0.5f;
    if (max[axis] < min[axis]) min[axis] = max[axis] = (min[axis] + max[axis]) * 0.5f;
  }
  return UvRect{min / size, max / size};
}

std::optional<FilledQuad> linearFill(const ScreenRect& rect, const UvRect& uv, FillMethod method,
                                     float amount) {
  if (method == FillMethod::None || method == FillMethod::Radial360) return FilledQuad{rect, uv};
  amount = std::clamp(amount, 0.0f, 1.0f);  // NaN stays NaN and draws nothing
  if (!(amount > 0.0f)) return std::nullopt;
  FilledQuad filled{rect, uv};
  if (method == FillMethod::Horizontal) {
    filled.rect.width = rect.width * amount;
    filled.uv.max.x = uv.min.x + (uv.max.x - uv.min.x) * amount;
  } else {
    const float cut = 1.0f - amount;  // the part above the fill stays empty
    filled.rect.y = rect.y + rect.height * cut;
    filled.rect.height = rect.height * amount;
    filled.uv.min.y = uv.min.y + (uv.max.y - uv.min.y) * cut;
  }
  return filled;
}

namespace {
// A point of the unit square (0..1 across the rect from its top-left corner) on the screen and
// in the texture.
Vec2 onRect(const ScreenRect& rect, Vec2 unit) {
  return Vec2{rect.x + unit.x * rect.width, rect.y + unit.y * rect.height};
}
Vec2 onTexture(const UvRect& uv, Vec2 unit) {
  return uv.min + (uv.max - uv.min) * unit;
}

// Where a ray from the square's centre at `degrees` from straight up meets the square's edge;
// `side` is +1 for clockwise on the screen (y down), -1 for counter-clockwise.
Vec2 edgeAt(float degrees, float side) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const Vec2 direction{side * std::sin(radians), -std::cos(radians)};
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2{0.5f} + direction * reach;
}
}  // namespace

FilledFan radialFill(const ScreenRect& rect, const UvRect& uv, float amount, bool clockwise) {
  FilledFan fan;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (!(amount > 0.0f)) return fan;
  const float side = clockwise ? 1.0f : -1.0f;
  const float end = 360.0f * amount;
  // The corners in sweep order, exact so that neighbouring fills meet without a crack.
  const std::array<Vec2, 4> corners =
      clockwise ? std::array<Vec2, 4>{Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}}
                : std::array<Vec2, 4>{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
  std::vector<Vec2> unit{Vec2{0.5f}, Vec2{0.5f, 0.0f}};
  for (int k = 0; k < 4; ++k)
    if (45.0f + 90.0f * static_cast<float>(k) < end) unit.push_back(corners[k]);
  unit.push_back(amount >= 1.0f ? Vec2{0.5f, 0.0f} : edgeAt(end, side));
  for (Vec2 point : unit) {
    fan.points.push_back(onRect(rect, point));
    fan.uvs.push_back(onTexture(uv, point));
  }
  return fan;
}

std::vector<Vec2> turnedCorners(const ScreenRect& rect, Vec2 pivot, float degrees) {
  const Vec2 centre = onRect(rect, pivot);
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  std::vector<Vec2> corners;
  for (Vec2 unit : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 d = onRect(rect, unit) - centre;
    // y runs down the screen, so a visual counter-clockwise turn is this way round.
    corners.push_back(centre + Vec2{d.x * c + d.y * s, -d.x * s + d.y * c});
  }
  return corners;
}

ScreenRect checkBoxRect(const ScreenRect& toggleRect) {
  const float side = std::min(toggleRect.width, toggleRect.height) * 0.8f;
  const float centreY = toggleRect.y + toggleRect.height * 0.5f;
  float centreX = toggleRect.x + toggleRect.width * 0.5f;
  if (toggleRect.width >= toggleRect.height * 1.5f)
    centreX = toggleRect.x + toggleRect.height * 0.5f;
  return ScreenRect{centreX - side * 0.5f, centreY - side * 0.5f, side, side};
}

std::vector<Vec2> checkMarkPoints(const ScreenRect& box) {
  return {onRect(box, Vec2{0.2f, 0.52f}), onRect(box, Vec2{0.42f, 0.74f}),
          onRect(box, Vec2{0.8f, 0.28f})};
}

ScreenRect inset(const ScreenRect& rect, float by) {
  const float x = std::min(by, rect.width * 0.5f);
  const float y = std::min(by, rect.height * 0.5f);
  return ScreenRect{rect.x + x, rect.y + y, rect.width - 2.0f * x, rect.height - 2.0f * y};
}

}  // namespace vondra::app
