/*
 * Draws a five-pointed star in an earned and an unearned look, and lays three of them out as a
 * row. The star is cut into convex pieces for SoftShapes and painted twice, the smaller copy over
 * the larger, so that a rim is left showing. The row starts with the unearned picture and hands
 * back its images from left to right, so a caller can swap a sprite for the earned one.
 */
#include "scenes/widgets/star_row.h"

#include <cmath>

#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/widgets/soft_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::Vec2;

namespace {

constexpr int kSize = 96;

// The star as convex pieces SoftShapes can fill: the pentagon in its middle and a point on
// each side of it. `outer` and `inner` are the radii of its points and of its notches.
void paintStar(SoftShapes& shapes, Vec2 centre, float outer, float inner,
               const SoftShapes::Shade& shade) {
  Vec2 points[5];
  Vec2 notches[5];
  for (int i = 0; i < 5; ++i) {
    points[i] = SoftShapes::onCircle(centre, outer, 72.0f * static_cast<float>(i));
    notches[i] = SoftShapes::onCircle(centre, inner, 36.0f + 72.0f * static_cast<float>(i));
  }
  // The shade is asked once for each piece, at its middle, so a piece has one flat colour and the
  // light changes in steps.
  shapes.polygon({notches, notches + 5}, shade(centre));
  for (int i = 0; i < 5; ++i) {
    const Vec2& tip = points[i];
    // The notch before tip 0 is notch 4, at 324 degrees, and the one after it is notch 0, at 36.
    const Vec2& before = notches[(i + 4) % 5];
    const Vec2& after = notches[i];
    // Each point shaded by where it lies, so the light runs across the whole star.
    shapes.polygon({before, tip, after}, shade((before + tip + after) / 3.0f));
  }
}

std::shared_ptr<platform::Sprite> makeStar(bool earned) {
  auto texture = platform::Texture::create(kSize, kSize, platform::Texture::Format::RGBA32, false);
  // Cleared first because the shapes blend over whatever the pixels hold.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) texture->setPixel(x, y, Color{0.0f});
  SoftShapes shapes(*texture);
  // Set a little below the middle because a star reaches further up than down: 45.1 pixels to the
  // top tip but about 36.5 to the lower ones.
  const Vec2 centre{kSize * 0.5f, kSize * 0.53f};
  constexpr float kOuter = kSize * 0.47f;
  constexpr float kInner = kOuter * 0.45f;
  const auto flat = [](const Color& c) { return [c](Vec2) { return c; }; };
  if (earned) {
    const Color gold{1.0f, 0.8f, 0.16f, 1.0f};
    paintStar(shapes, centre, kOuter, kInner, flat(Color{0.5f, 0.28f, 0.02f, 1.0f}));
    paintStar(shapes, centre, kOuter - 6.0f, kInner - 2.5f, [gold](Vec2 p) {
      // At (24, 24) the light is 1 - 48 / 192 = 0.75, so the colour moves 0.3 of the way to the
      // pale tone. Below 0.45 the clamp keeps plain gold, where a negative share would darken it.
      const float light = 1.0f - (p.x + p.y) / (2.0f * kSize);  // 1 at the top-left
      return gold + (Color{1.0f, 1.0f, 0.85f, 1.0f} - gold) * std::max(0.0f, light - 0.45f);
    });
  } else {
    paintStar(shapes, centre, kOuter, kInner, flat(Color{0.85f, 0.88f, 0.95f, 0.55f}));
    paintStar(shapes, centre, kOuter - 6.0f, kInner - 2.5f, flat(Color{0.1f, 0.12f, 0.18f, 0.9f}));
  }
  const platform::Sprite::Rect rect{0.0f, 0.0f, static_cast<float>(kSize),
                                    static_cast<float>(kSize)};
  return platform::Sprite::create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

}  // namespace

// Both pictures are made on the first call, whichever is asked for, and a change to one shows
// wherever it is used.
std::shared_ptr<platform::Sprite> starPicture(bool earned) {
  static const std::shared_ptr<platform::Sprite> gold = makeStar(true);
  static const std::shared_ptr<platform::Sprite> dim = makeStar(false);
  return earned ? gold : dim;
}

StarRow starRow(platform::Scene& scene, platform::GameObject& parent, std::string name, Vec2 centre,
                float starSize, float gap) {
  StarRow made;
  platform::GameObject& row = scene.createObject(std::move(name), &parent);
  auto& rowRect = row.addComponent<platform::UiRect>();
  rowRect.anchor = platform::UiRect::Anchor::TopLeft;
  rowRect.position = centre;
  rowRect.size = {3.0f * starSize + 2.0f * gap, starSize};
  made.row = &row;
  for (int i = 0; i < 3; ++i) {
    platform::GameObject& star = scene.createObject("Star" + std::to_string(i + 1), &row);
    auto& rect = star.addComponent<platform::UiRect>();
    rect.anchor = platform::UiRect::Anchor::TopLeft;
    // Centres are measured from the row's left edge: with stars of 40 and a gap of 10 they fall at
    // 20, 70 and 120 in a row 140 wide.
    rect.position = {starSize * 0.5f + static_cast<float>(i) * (starSize + gap), starSize * 0.5f};
    rect.size = {starSize, starSize};
    auto& image = star.addComponent<platform::Image>();
    image.sprite = starPicture(false);
    made.stars.push_back(&image);
  }
  return made;
}

}  // namespace vondra::scenes
