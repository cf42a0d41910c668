/*
 * Paints the minimap's plate and icons into square textures and returns each as a sprite. The
 * plate is worked out pixel by pixel, from signed distances to two rounded squares turned into
 * soft-edged alpha. The icons are strokes and fills laid back to front, so a later shape covers
 * part of an earlier one. Icon sizes are fractions of the side, which keeps their proportions at
 * any `pixels`, and y runs downwards.
 */
#include "scenes/wayfinding/minimap_look.h"

#include <algorithm>
#include <cmath>

#include "scenes/widgets/palette.h"
#include "scenes/widgets/soft_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::Vec2;

namespace {

const Color kPlate{0.07f, 0.09f, 0.13f, 0.92f};
const Color kRim{0.92f, 0.95f, 1.0f, 1.0f};
const Color kEdge{0.05f, 0.06f, 0.08f, 1.0f};
using palette::kWhite;
const Color kAmber{1.0f, 0.72f, 0.1f, 1.0f};
const Color kRed{0.92f, 0.12f, 0.1f, 1.0f};

std::shared_ptr<platform::Texture> canvas(int pixels) {
  return platform::Texture::create(pixels, pixels, platform::Texture::Format::RGBA32, true);
}

std::shared_ptr<platform::Sprite> spriteOf(std::shared_ptr<platform::Texture> texture) {
  // The width serves for both sides, so the texture must be square. It is read before the move
  // below empties the pointer.
  const auto size = static_cast<float>(texture->width());
  return platform::Sprite::create(std::move(texture), {0.0f, 0.0f, size, size}, {0.5f, 0.5f},
                                  100.0f);
}

// Signed distance from `p` to a rounded square of half-width `half` and corner `radius` round
// `centre` (negative inside).
float roundedSquare(Vec2 p, Vec2 centre, float half, float radius) {
  // With half 10 and radius 2, a point 13 to the right of the centre gives qx 5 and qy -8, so 5 +
  // 0 - 2 = 3: its distance beyond the side.
  const float qx = std::abs(p.x - centre.x) - (half - radius);
  const float qy = std::abs(p.y - centre.y) - (half - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float coverage(float distance) {
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<platform::Sprite> minimapPlate(int pixels, int border) {
  auto texture = canvas(pixels);
  const float half = static_cast<float>(pixels) * 0.5f;
  const Vec2 centre{half, half};
  const float window = half - static_cast<float>(border);
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float plate = coverage(roundedSquare(p, centre, half, half * 0.28f));
      const float inWindow = roundedSquare(p, centre, window, window * 0.22f);
      // The rim: a band just outside the window.
      const float rim = coverage(std::abs(inWindow + 1.6f) - 1.4f);
      const float open = coverage(inWindow);
      Color c = kPlate;
      // Alpha falls to 0 where `open` is 1, which cuts the window out of the plate.
      c.a = kPlate.a * plate * (1.0f - open);
      const float r = rim * plate;
      c = Color{c.r + (kRim.r - c.r) * r, c.g + (kRim.g - c.g) * r, c.b + (kRim.b - c.b) * r,
                c.a + (1.0f - c.a) * r};
      texture->setPixel(x, y, c);
    }
  }
  return spriteOf(texture);
}

std::shared_ptr<platform::Sprite> minimapCarIcon(int pixels) {
  auto texture = canvas(pixels);
  SoftShapes shapes(*texture);
  const auto s = static_cast<float>(pixels);
  const Vec2 tip{s * 0.5f, s * 0.1f};
  const Vec2 left{s * 0.16f, s * 0.88f};
  const Vec2 right{s * 0.84f, s * 0.88f};
  const Vec2 notch{s * 0.5f, s * 0.66f};
  // The edge first, as strokes round the outline, then the arrow in two convex halves.
  const float edge = s * 0.07f;
  for (const auto& [a, b] : {std::pair{tip, left}, std::pair{left, notch}, std::pair{notch, right},
                             std::pair{right, tip}})
    shapes.line(a, b, edge, kEdge);
  // The notch makes the outline concave, hence the split from tip to notch. The fills cover the
  // inner part of the strokes and leave the outer part as the edge.
  shapes.polygon({tip, left, notch}, kWhite);
  shapes.polygon({tip, notch, right}, kWhite);
  return spriteOf(texture);
}

std::shared_ptr<platform::Sprite> minimapDestinationIcon(int pixels) {
  auto texture = canvas(pixels);
  SoftShapes shapes(*texture);
  const auto s = static_cast<float>(pixels);
  const Vec2 centre{s * 0.5f, s * 0.5f};
  shapes.disc(centre, s * 0.48f, kEdge);
  // Each smaller disc leaves a ring of the one beneath: at 64 pixels this white shows from radius
  // 21.8 to 26.9.
  shapes.disc(centre, s * 0.42f, kWhite);
  shapes.disc(centre, s * 0.34f, kAmber);
  shapes.disc(centre, s * 0.12f, kEdge);
  return spriteOf(texture);
}

std::shared_ptr<platform::Sprite> minimapOpponentIcon(int pixels) {
  auto texture = canvas(pixels);
  SoftShapes shapes(*texture);
  const auto s = static_cast<float>(pixels);
  const Vec2 centre{s * 0.5f, s * 0.5f};
  shapes.disc(centre, s * 0.48f, kEdge);
  shapes.disc(centre, s * 0.4f, kWhite);
  shapes.disc(centre, s * 0.3f, kRed);
  return spriteOf(texture);
}

}  // namespace vondra::scenes
