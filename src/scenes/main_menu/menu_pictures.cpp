/*
 * Paints the menu's pictures pixel by pixel into newly created textures and returns each as a
 * sprite spanning its whole texture. The public functions share a few fill helpers that write
 * straight into the texture, so later shapes cover earlier ones and the order of calls is part of
 * each drawing. Coordinates are in pixels, with y growing downward. Nothing is kept between calls:
 * asking twice for the same picture paints two separate textures.
 */
#include "scenes/main_menu/menu_pictures.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace vondra::scenes {

using platform::Color;
using platform::Texture;

namespace {

std::shared_ptr<platform::Sprite> wholeSprite(std::shared_ptr<Texture> texture) {
  // The size is read before the pointer is moved into the sprite, because texture is null after
  // the move.
  const platform::Sprite::Rect rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                    static_cast<float>(texture->height())};
  return platform::Sprite::create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

// t is not clamped: 0 gives a, 1 gives b, and a value outside that range overshoots.
Color mix(const Color& a, const Color& b, float t) {
  return a + (b - a) * t;
}

// x1 and y1 are exclusive: 70, 112, 250, 138 fills 180 by 26 pixels, and an x1 at or below x0
// fills nothing.
void fillRect(Texture& t, int x0, int y0, int x1, int y1, const Color& c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.setPixel(x, y, c);
}

void fillDisc(Texture& t, float cx, float cy, float r, const Color& c) {
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      const float dx = static_cast<float>(x) - cx;
      const float dy = static_cast<float>(y) - cy;
      // The loops walk the disc's bounding box, and this test drops the pixels that lie farther
      // than r from the centre.
      if (dx * dx + dy * dy <= r * r) t.setPixel(x, y, c);
    }
}

// A trapezoid whose top edge runs from topLeft to topRight and bottom edge from x0 to x1.
void fillTrapezoid(Texture& t, int top, int bottom, float topLeft, float topRight, float x0,
                   float x1, const Color& c) {
  for (int y = top; y < bottom; ++y) {
    // k is 0 on the top row and stays just below 1 on the last. For the cabin, rows 84 to 111, row
    // 98 gives k = 0.5, so left is 107 and right is 209. With top equal to bottom the loop never
    // runs, so the divisor cannot be zero.
    const float k = static_cast<float>(y - top) / static_cast<float>(bottom - top);
    const float left = topLeft + (x0 - topLeft) * k;
    const float right = topRight + (x1 - topRight) * k;
    for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) t.setPixel(x, y, c);
  }
}

}  // namespace

std::shared_ptr<platform::Sprite> loadingPicture(const Color& sky, const Color& ground,
                                                 const Color& car) {
  constexpr int kWidth = 320;
  constexpr int kHeight = 180;
  constexpr int kHorizon = 118;
  auto texture = Texture::create(kWidth, kHeight, Texture::Format::RGB24, false);
  for (int y = 0; y < kHeight; ++y) {
    // The sky is pure at row 0 and blended by almost 0.45 just above the horizon; the ground is
    // pure at row 118 and about 0.49 of the way to black at row 179.
    const Color row = y < kHorizon
                          ? mix(sky, Color{1.0f}, 0.45f * static_cast<float>(y) / kHorizon)
                          : mix(ground, Color{0.0f, 0.0f, 0.0f, 1.0f},
                                0.5f * static_cast<float>(y - kHorizon) / (kHeight - kHorizon));
    for (int x = 0; x < kWidth; ++x) texture->setPixel(x, y, row);
  }
  // Road markings.
  for (int x = 10; x < kWidth; x += 48) fillRect(*texture, x, 150, x + 24, 154, Color{0.95f});
  // The car: body, cabin with its windows, wheels with hubs.
  const Color glass{0.55f, 0.75f, 0.9f, 1.0f};
  const Color tyre{0.08f, 0.08f, 0.08f, 1.0f};
  fillRect(*texture, 70, 112, 250, 138, car);
  // The cabin stops at row 112, where the body begins, so both read as one shape. The two panes
  // leave columns 156 to 161 in the car's colour as a pillar.
  fillTrapezoid(*texture, 84, 112, 118.0f, 196.0f, 96.0f, 222.0f, car);
  fillTrapezoid(*texture, 90, 110, 124.0f, 156.0f, 108.0f, 156.0f, glass);
  fillTrapezoid(*texture, 90, 110, 162.0f, 192.0f, 162.0f, 212.0f, glass);
  fillRect(*texture, 240, 116, 250, 122, Color{1.0f, 0.9f, 0.4f, 1.0f});
  fillRect(*texture, 70, 116, 76, 122, Color{0.8f, 0.1f, 0.1f, 1.0f});
  // The wheels are centred on the body's lower edge and painted after it, each hub after its tyre,
  // or they would be hidden.
  for (float cx : {110.0f, 212.0f}) {
    fillDisc(*texture, cx, 138.0f, 15.0f, tyre);
    fillDisc(*texture, cx, 138.0f, 6.0f, Color{0.75f, 0.75f, 0.78f, 1.0f});
  }
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> buttonFace(const Color& fill) {
  constexpr int kWidth = 128;
  constexpr int kHeight = 48;
  constexpr float kRadius = 12.0f;
  auto texture = Texture::create(kWidth, kHeight, Texture::Format::RGBA32, false);
  const Color rim = mix(fill, Color{0.0f, 0.0f, 0.0f, 1.0f}, 0.35f);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Distance outside the rounded rectangle's inner box.
      const float dx = std::max(
          {kRadius - static_cast<float>(x), 0.0f, static_cast<float>(x) - (kWidth - 1 - kRadius)});
      const float dy = std::max(
          {kRadius - static_cast<float>(y), 0.0f, static_cast<float>(y) - (kHeight - 1 - kRadius)});
      // The inner box spans x 12 to 115 and y 12 to 35. Pixel (0, 0) has dx = dy = 12 and d of
      // about 17, so it is skipped and the corner comes out round; (0, 24) has d = 12 and becomes
      // rim; (3, 24) has d = 9 and is already fill.
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d > kRadius) continue;
      texture->setPixel(x, y,
                        d > kRadius - 3.0f ? rim
                                           : mix(fill, Color{1.0f},
                                                 0.15f * (1.0f - static_cast<float>(y) / kHeight)));
    }
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> speakerIcon(bool soundOn) {
  constexpr int kSize = 64;
  auto texture = Texture::create(kSize, kSize, Texture::Format::RGBA32, false);
  const Color ink{1.0f, 1.0f, 1.0f, 1.0f};
  fillRect(*texture, 10, 24, 22, 40, ink);
  fillTrapezoid(*texture, 12, 52, 34.0f, 36.0f, 22.0f, 36.0f, ink);
  if (soundOn) {
    for (float r : {12.0f, 20.0f})
      for (int a = -45; a <= 45; ++a) {
        // One-degree steps move a dot at most 0.35 pixels along the outer arc, so dots of radius
        // 1.5 merge into an unbroken line.
        const float rad = static_cast<float>(a) * 3.14159265f / 180.0f;
        fillDisc(*texture, 38.0f + r * std::cos(rad), 32.0f + r * std::sin(rad), 1.5f, ink);
      }
  } else {
    const Color cross{0.9f, 0.2f, 0.2f, 1.0f};
    for (int k = 0; k < 18; ++k) {
      // The strokes run from (42, 23) to (59, 40) and from (42, 41) to (59, 24), crossing at (51,
      // 32) when k is 9.
      fillDisc(*texture, 42.0f + k, 23.0f + k, 2.0f, cross);
      fillDisc(*texture, 42.0f + k, 41.0f - k, 2.0f, cross);
    }
  }
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> padlockIcon() {
  constexpr int kSize = 64;
  auto texture = Texture::create(kSize, kSize, Texture::Format::RGBA32, false);
  const Color metal{0.95f, 0.78f, 0.2f, 1.0f};
  // The shackle: a ring with its lower half covered by the body.
  fillDisc(*texture, 32.0f, 26.0f, 16.0f, metal);
  // Cutting the hole relies on setPixel replacing the colour, alpha included. It must come before
  // the body, which would otherwise lose the part under the disc.
  fillDisc(*texture, 32.0f, 26.0f, 10.0f, Color{0.0f, 0.0f, 0.0f, 0.0f});
  fillRect(*texture, 12, 28, 52, 58, metal);
  fillDisc(*texture, 32.0f, 40.0f, 5.0f, Color{0.25f, 0.2f, 0.1f, 1.0f});
  fillRect(*texture, 30, 40, 34, 50, Color{0.25f, 0.2f, 0.1f, 1.0f});
  return wholeSprite(std::move(texture));
}

}  // namespace vondra::scenes
