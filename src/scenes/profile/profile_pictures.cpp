/*
 * Paints a driver's portrait pixel by pixel into a new texture and wraps it in a sprite. Shapes go
 * on from back to front, each overwriting what it covers, so the order of the fills decides what
 * is seen. In these coordinates y grows from the hair down to the shoulders.
 */
#include "scenes/profile/profile_pictures.h"

#include <cmath>

#include "platform/render/texture.h"

namespace vondra::scenes {

using platform::Color;
using platform::Texture;

namespace {

// The heights and radii of the face are written for 128 pixels and do not scale, so changing this
// alone would spoil the drawing.
constexpr int kSize = 128;

// Inside the ellipse of centre (cx, cy) and radii (rx, ry).
bool inEllipse(int x, int y, float cx, float cy, float rx, float ry) {
  // The half measures from the pixel's centre, which keeps shapes even: about centre 64 with
  // radius 64, pixels 0 and 127 give -0.992 and 0.992. The radii must not be zero.
  const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
  const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
  return dx * dx + dy * dy <= 1.0f;
}

// Walks the bounding box with a pixel to spare on each side, as the casts drop fractions. The
// full-size frame is thus tried at -1 and 128 too, but inEllipse turns those down before setPixel.
void fillEllipse(Texture& t, float cx, float cy, float rx, float ry, const Color& c) {
  for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
    for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x)
      if (inEllipse(x, y, cx, cy, rx, ry)) t.setPixel(x, y, c);
}

// The end column and row are left out: 56 to 72 fills 16 pixels.
void fillRect(Texture& t, int x0, int y0, int x1, int y1, const Color& c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.setPixel(x, y, c);
}

}  // namespace

std::shared_ptr<platform::Sprite> driverPortrait(int gender) {
  const bool woman = gender == 1;
  const Color frame = woman ? Color{0.85f, 0.35f, 0.55f, 1.0f} : Color{0.2f, 0.45f, 0.85f, 1.0f};
  const Color backdrop = woman ? Color{0.98f, 0.86f, 0.9f, 1.0f} : Color{0.84f, 0.9f, 0.98f, 1.0f};
  const Color skin{0.96f, 0.8f, 0.66f, 1.0f};
  const Color hair = woman ? Color{0.45f, 0.22f, 0.1f, 1.0f} : Color{0.18f, 0.12f, 0.08f, 1.0f};
  const Color shirt = woman ? Color{0.75f, 0.15f, 0.35f, 1.0f} : Color{0.12f, 0.28f, 0.6f, 1.0f};
  const Color eye{0.1f, 0.1f, 0.12f, 1.0f};

  auto texture = Texture::create(kSize, kSize, Texture::Format::RGBA32, false);
  const float c = kSize / 2.0f;
  fillEllipse(*texture, c, c, c, c, frame);
  // Six pixels less in radius leaves the frame showing as a ring.
  fillEllipse(*texture, c, c, c - 6.0f, c - 6.0f, backdrop);
  // Everything below stays inside the inner disc.
  auto inside = [&](int x, int y) { return inEllipse(x, y, c, c, c - 6.0f, c - 6.0f); };
  Texture& t = *texture;
  if (woman) fillEllipse(t, c, 58.0f, 31.0f, 40.0f, hair);  // long hair behind the head
  // Shoulders and neck.
  for (int y = 86; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (inside(x, y) && inEllipse(x, y, c, 124.0f, 44.0f, 38.0f)) t.setPixel(x, y, shirt);
  // Painted over the shirt, from y 72 to 89; the head reaches down to 82, so no gap opens between
  // them.
  fillRect(t, static_cast<int>(c) - 8, 72, static_cast<int>(c) + 8, 90, skin);
  // The head, then the hair over its top.
  fillEllipse(t, c, 56.0f, 22.0f, 26.0f, skin);
  if (woman) {
    fillEllipse(t, c, 40.0f, 24.0f, 14.0f, hair);
  } else {
    // The ellipse spans y 26 to 66, but stopping before 46 keeps its upper half, a cap of short
    // hair clear of the eyes at 58.
    for (int y = 26; y < 46; ++y)
      for (int x = 0; x < kSize; ++x)
        if (inEllipse(x, y, c, 46.0f, 23.0f, 20.0f)) t.setPixel(x, y, hair);
  }
  fillEllipse(t, c - 8.0f, 58.0f, 2.6f, 3.2f, eye);
  fillEllipse(t, c + 8.0f, 58.0f, 2.6f, 3.2f, eye);
  fillRect(t, static_cast<int>(c) - 6, 69, static_cast<int>(c) + 6, 71,
           Color{0.75f, 0.35f, 0.3f, 1.0f});
  const platform::Sprite::Rect rect{0.0f, 0.0f, static_cast<float>(kSize),
                                    static_cast<float>(kSize)};
  return platform::Sprite::create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

}  // namespace vondra::scenes
