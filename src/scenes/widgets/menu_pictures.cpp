/*
 * Paints the menus' and dashboard's pictures in code and returns each as a sprite covering its
 * whole texture. Apart from the loading picture, which sets opaque pixels directly with hard
 * edges, each starts from a transparent texture and gets its SoftShapes laid on back to front, so
 * the order of the calls decides what shows. Coordinates are texture pixels with y running
 * downwards, and arc and dial angles are degrees clockwise from straight up. Rims come from a
 * darker shape with a smaller, lighter one over it.
 */
#include "scenes/widgets/menu_pictures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/texture.h"
#include "scenes/widgets/soft_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::Texture;
using platform::Vec2;

namespace {

std::shared_ptr<platform::Sprite> wholeSprite(std::shared_ptr<Texture> texture) {
  // The size is taken before the texture is moved from; after the move the pointer is empty.
  const platform::Sprite::Rect rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                                    static_cast<float>(texture->height())};
  return platform::Sprite::create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f);
}

// t = 0 gives `a` and t = 1 gives `b`, alpha included. t is not clamped, so callers keep it
// between 0 and 1.
Color mix(const Color& a, const Color& b, float t) {
  return a + (b - a) * t;
}

// x1 and y1 are left out, so rectangles that share an edge value meet without overlapping.
void fillRect(Texture& t, int x0, int y0, int x1, int y1, const Color& c) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) t.setPixel(x, y, c);
}

void fillDisc(Texture& t, float cx, float cy, float r, const Color& c) {
  // Both ends are included: a centre of 138 with radius 15 covers rows 123 to 153.
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      const float dx = static_cast<float>(x) - cx;
      const float dy = static_cast<float>(y) - cy;
      if (dx * dx + dy * dy <= r * r) t.setPixel(x, y, c);
    }
}

// A trapezoid whose top edge runs from topLeft to topRight and bottom edge from x0 to x1.
void fillTrapezoid(Texture& t, int top, int bottom, float topLeft, float topRight, float x0,
                   float x1, const Color& c) {
  for (int y = top; y < bottom; ++y) {
    // k is 0 on the top row and just short of 1 on the last. For the cabin, row 98 of 84 to 112
    // gives k = 0.5, so it runs from 107 to 209. An empty height never reaches the division.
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
    // The sky pales from its own colour at the top to about 45% white at the horizon; the ground
    // starts pure at row 118 and darkens to about half black at the bottom row, 0.5 * 61 / 62.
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
  // The car faces right. The parts are painted over one another, so body and cabin come before
  // glass, lamps and wheels.
  fillRect(*texture, 70, 112, 250, 138, car);
  // The cabin ends at row 112, where the body begins, so no sky shows between them.
  fillTrapezoid(*texture, 84, 112, 118.0f, 196.0f, 96.0f, 222.0f, car);
  fillTrapezoid(*texture, 90, 110, 124.0f, 156.0f, 108.0f, 156.0f, glass);
  // The first window stops at 156 and this one starts at 162, leaving a pillar six pixels wide in
  // the car's paint.
  fillTrapezoid(*texture, 90, 110, 162.0f, 192.0f, 162.0f, 212.0f, glass);
  fillRect(*texture, 240, 116, 250, 122, Color{1.0f, 0.9f, 0.4f, 1.0f});
  // The tail lamp a deep red lens, so it reads on a red car too.
  fillRect(*texture, 70, 116, 76, 122, Color{0.45f, 0.0f, 0.02f, 1.0f});
  // The wheels are centred on 138, the body's lower edge, so their lower halves show beneath it.
  for (float cx : {110.0f, 212.0f}) {
    fillDisc(*texture, cx, 138.0f, 15.0f, tyre);
    fillDisc(*texture, cx, 138.0f, 6.0f, Color{0.75f, 0.75f, 0.78f, 1.0f});
  }
  return wholeSprite(std::move(texture));
}

namespace {
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

std::shared_ptr<Texture> clearTexture(int width, int height) {
  auto texture = Texture::create(width, height, Texture::Format::RGBA32, false);
  // The clearing has to be registered before any shape is drawn, or it would wipe the picture. The
  // sizes are captured by value, so the painter does not depend on this call's locals.
  texture->paintLater([width, height](Texture& t) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) t.setPixel(x, y, kClear);
  });
  return texture;
}

// Lit from the top-left: lighter there, darker at the bottom-right. A box with no width is lit
// from the top only.
SoftShapes::Shade litFrom(Vec2 min, Vec2 max, const Color& color, float strength) {
  const Vec2 extent = max - min;
  // Light falls off 35% across and 65% down, or wholly down when the box has no width. The two
  // shares add up to 1, so the far corner reaches exactly 0.
  const float across = extent.x > 0.0f ? 0.35f : 0.0f;
  // Captured by value, because the shade outlives this call and its arguments.
  return [=](Vec2 p) {
    const float tx = extent.x > 0.0f ? (p.x - min.x) / extent.x : 0.0f;
    const float ty = extent.y > 0.0f ? (p.y - min.y) / extent.y : 0.0f;
    const float light = 1.0f - (tx * across + ty * (1.0f - across));  // 1 top-left
    // The middle of the box, light 0.5, keeps the plain colour. With strength 0.9 the top-left
    // corner goes 45% towards white and the bottom-right 45% towards black.
    return light > 0.5f ? mix(color, Color{1.0f}, (light - 0.5f) * strength)
                        : mix(color, kBlack, (0.5f - light) * strength);
  };
}

// A plate with rounded corners and a rim, for a large face such as the dashboard.
std::shared_ptr<platform::Sprite> plate(const Color& fill) {
  constexpr int kSize = 256;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  shapes.roundedRect({0.5f, 0.5f}, {kSize - 0.5f, kSize - 0.5f}, 30.0f, mix(fill, kBlack, 0.5f));
  // The inset grows by 3.5 and the radius shrinks by 3.5, from 30 to 26.5, so the rim stays
  // equally wide round the corners.
  shapes.roundedRect({4.0f, 4.0f}, {kSize - 4.0f, kSize - 4.0f}, 26.5f,
                     litFrom({0.0f, 0.0f}, {0.0f, kSize}, fill, 0.25f));
  return wholeSprite(std::move(texture));
}

// The word "Buy" in strokes, its letters `height` tall from `at` (top-left of the B).
void buyWord(SoftShapes& shapes, Vec2 at, float height, float stroke, const Color& ink) {
  const float h = height;
  const float bowl = h * 0.25f;
  // Letter units to pixels: 0 is the top of the capitals and 1 the baseline. With `at` (28, 19)
  // and height 34, p(0, 1) is (28, 53).
  const auto p = [&](float x, float y) { return at + Vec2{x, y} * h; };
  // B: the stem and two bowls, the lower one a little wider.
  shapes.line(p(0.0f, 0.0f), p(0.0f, 1.0f), stroke, ink);
  shapes.line(p(0.0f, 0.0f), p(0.3f, 0.0f), stroke, ink);
  // From 0 to 180 degrees runs from the top through the right to the bottom. With a radius of a
  // quarter of the height, the bowl ends where the middle bar is drawn.
  shapes.arc(p(0.3f, 0.25f), bowl, stroke, 0.0f, 180.0f, ink);
  shapes.line(p(0.0f, 0.5f), p(0.34f, 0.5f), stroke, ink);
  shapes.arc(p(0.34f, 0.75f), bowl, stroke, 0.0f, 180.0f, ink);
  shapes.line(p(0.0f, 1.0f), p(0.34f, 1.0f), stroke, ink);
  // u
  const float u0 = 0.82f;
  const float uw = 0.46f;
  shapes.line(p(u0, 0.35f), p(u0, 0.77f), stroke, ink);
  // The lower half circle joins the two stems; its centre at 0.77 plus its radius 0.23 touches the
  // baseline at 1.
  shapes.arc(p(u0 + uw * 0.5f, 0.77f), uw * 0.5f * h, stroke, 90.0f, 270.0f, ink);
  shapes.line(p(u0 + uw, 0.35f), p(u0 + uw, 1.0f), stroke, ink);
  // y
  const float y0 = 1.55f;
  // The short stroke stops where the long one passes: at height 0.98 the long stroke is at about x
  // = 1.80, and this one ends at 1.79.
  shapes.line(p(y0, 0.35f), p(y0 + 0.24f, 0.98f), stroke, ink);
  shapes.line(p(y0 + 0.5f, 0.35f), p(y0 + 0.12f, 1.3f), stroke, ink);
}

// Spreads 0 to `top` over 270 degrees, with half of `top` straight up. On a scale to 8, the value
// 6 gives -135 + 202.5 = 67.5. `top` must be above zero, as it is the divisor.
float scaleAngle(float value, float top) {
  return -135.0f + 270.0f * value / top;
}
}  // namespace

std::shared_ptr<platform::Sprite> buttonFace(const Color& fill) {
  // Drawn at twice the size of a typical button, so its rounded rim stays smooth when scaled.
  constexpr int kWidth = 256;
  constexpr int kHeight = 96;
  auto texture = clearTexture(kWidth, kHeight);
  SoftShapes shapes(*texture);
  shapes.roundedRect({0.5f, 0.5f}, {kWidth - 0.5f, kHeight - 0.5f}, 24.0f,
                     mix(fill, kBlack, 0.35f));
  // A light wash, 15% white at the top edge fading to the plain fill at the bottom. Inset and
  // radius both change by 5.5, which keeps the rim even.
  shapes.roundedRect({6.0f, 6.0f}, {kWidth - 6.0f, kHeight - 6.0f}, 18.5f, [fill](Vec2 p) {
    return mix(fill, Color{1.0f}, 0.15f * (1.0f - p.y / kHeight));
  });
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> plateFace(const Color& fill) {
  return plate(fill);
}

std::shared_ptr<platform::Sprite> buyFace() {
  constexpr int kWidth = 300;
  constexpr int kHeight = 80;
  auto texture = clearTexture(kWidth, kHeight);
  SoftShapes shapes(*texture);
  const Color orange{0.9f, 0.42f, 0.05f, 1.0f};
  shapes.roundedRect({0.5f, 0.5f}, {kWidth - 0.5f, kHeight - 0.5f}, 16.0f,
                     mix(orange, kBlack, 0.4f));
  // Three pixels further in with a radius three smaller, so the dark rim is even all round.
  shapes.roundedRect({3.5f, 3.5f}, {kWidth - 3.5f, kHeight - 3.5f}, 13.0f,
                     litFrom({0.0f, 0.0f}, {0.0f, kHeight}, orange, 0.5f));
  // The word, with a dark shadow so it reads on the orange.
  buyWord(shapes, {30.0f, 21.0f}, 34.0f, 4.6f, Color{0.35f, 0.12f, 0.0f, 0.9f});
  // Two pixels up and left of the shadow and in a thinner stroke, so the shadow shows below and to
  // the right. It must be drawn second.
  buyWord(shapes, {28.0f, 19.0f}, 34.0f, 4.0f, Color{1.0f});
  // The dark pocket the price is shown in.
  shapes.roundedRect({124.0f, 14.0f}, {kWidth - 14.0f, kHeight - 14.0f}, 12.0f,
                     Color{0.12f, 0.07f, 0.03f, 0.92f});
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> ringPicture() {
  constexpr int kSize = 128;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes(*texture).ring({64.0f, 64.0f}, 50.0f, 63.0f, Color{1.0f});
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> badgeFace() {
  constexpr int kSize = 64;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  // A shadow 1.5 pixels lower than the badge; its bottom, 63.5, still fits the 64-pixel texture.
  shapes.disc({32.0f, 33.5f}, 30.0f, Color{0.0f, 0.0f, 0.0f, 0.4f});
  shapes.disc({32.0f, 32.0f}, 30.0f, Color{0.85f, 0.86f, 0.9f, 1.0f});
  // Covers all but the outer 2.5 pixels of the light disc, which become the rim.
  shapes.disc({32.0f, 32.0f}, 27.5f, Color{0.08f, 0.09f, 0.13f, 1.0f});
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> coinIcon() {
  constexpr int kSize = 64;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  const Vec2 c{32.0f, 32.0f};
  const Color gold{0.98f, 0.76f, 0.15f, 1.0f};
  shapes.disc(c + Vec2{1.5f, 2.0f}, 29.5f, Color{0.0f, 0.0f, 0.0f, 0.35f});  // shadow
  shapes.disc(c, 30.0f, Color{0.62f, 0.4f, 0.02f, 1.0f});                    // rim edge
  // The lighting box is the square round this disc, 32 - 28 = 4 to 32 + 28 = 60, so the shading
  // spans the whole coin.
  shapes.disc(c, 28.0f, litFrom({4.0f, 4.0f}, {60.0f, 60.0f}, gold, 0.9f));
  shapes.ring(c, 20.0f, 22.5f, Color{0.72f, 0.5f, 0.05f, 1.0f});
  // The inner face has its own smaller lighting box and a weaker strength, so it looks flatter
  // than the raised band outside the groove.
  shapes.disc(c, 20.0f, litFrom({12.0f, 12.0f}, {52.0f, 52.0f}, gold, 0.5f));
  // An embossed V, dark below and light above.
  const Color deep{0.6f, 0.38f, 0.02f, 1.0f};
  shapes.line({23.0f, 22.0f}, {32.0f, 43.0f}, 3.2f, deep);
  shapes.line({41.0f, 22.0f}, {32.0f, 43.0f}, 3.2f, deep);
  // Thinner and shifted up and left from the dark stroke, so the dark one still shows along its
  // lower side.
  shapes.line({22.5f, 21.0f}, {31.5f, 42.0f}, 1.4f, Color{1.0f, 0.93f, 0.6f, 1.0f});
  // A glint on the rim.
  shapes.arc(c, 25.0f, 1.4f, -70.0f, -25.0f, Color{1.0f, 1.0f, 0.9f, 0.9f});
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> speakerIcon(bool soundOn) {
  constexpr int kSize = 64;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  const Color ink{1.0f, 1.0f, 1.0f, 1.0f};
  // A dark round backdrop so the icon reads over the bright garage wall.
  shapes.disc({32.0f, 32.0f}, 31.0f, Color{0.05f, 0.07f, 0.12f, 0.75f});
  shapes.ring({32.0f, 32.0f}, 29.0f, 31.0f, Color{1.0f, 1.0f, 1.0f, 0.5f});
  shapes.roundedRect({12.0f, 25.0f}, {22.0f, 39.0f}, 2.0f, ink);
  // The cone starts at x = 20, two pixels inside the box that ends at 22, so no seam shows between
  // them.
  shapes.polygon({{20.0f, 25.0f}, {33.0f, 14.0f}, {33.0f, 50.0f}, {20.0f, 39.0f}}, ink);
  if (soundOn) {
    // The waves are arcs centred on 90 degrees, so they open to the right, away from the cone.
    shapes.arc({32.0f, 32.0f}, 8.0f, 2.2f, 45.0f, 135.0f, ink);
    shapes.arc({32.0f, 32.0f}, 15.0f, 2.2f, 40.0f, 140.0f, ink);
  } else {
    const Color cross{0.95f, 0.25f, 0.2f, 1.0f};
    shapes.line({39.0f, 24.0f}, {53.0f, 40.0f}, 2.8f, cross);
    shapes.line({39.0f, 40.0f}, {53.0f, 24.0f}, 2.8f, cross);
  }
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> padlockIcon() {
  constexpr int kSize = 64;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  const Color metal{0.98f, 0.8f, 0.22f, 1.0f};
  const Color steel{0.78f, 0.8f, 0.84f, 1.0f};
  // The shackle: a half ring on two legs, into the body.
  shapes.arc({32.0f, 24.0f}, 12.0f, 4.0f, -90.0f, 90.0f, steel);
  // The legs start at the ends of the half ring, 32 - 12 = 20 and 32 + 12 = 44. They run to 32,
  // past the body's top at 30, and the body drawn next hides their ends.
  shapes.line({20.0f, 24.0f}, {20.0f, 32.0f}, 4.0f, steel);
  shapes.line({44.0f, 24.0f}, {44.0f, 32.0f}, 4.0f, steel);
  shapes.roundedRect({11.0f, 30.0f}, {53.0f, 59.0f}, 7.0f, mix(metal, kBlack, 0.45f));
  shapes.roundedRect({13.0f, 32.0f}, {51.0f, 57.0f}, 5.5f,
                     litFrom({13.0f, 32.0f}, {51.0f, 57.0f}, metal, 0.7f));
  const Color hole{0.2f, 0.13f, 0.04f, 1.0f};
  shapes.disc({32.0f, 41.0f}, 4.5f, hole);
  // The slot begins at 42, inside the disc that reaches down to 45.5, so the two read as one
  // keyhole.
  shapes.polygon({{30.0f, 42.0f}, {34.0f, 42.0f}, {35.0f, 51.0f}, {29.0f, 51.0f}}, hole);
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> signBoard(const Color& paint) {
  constexpr int kWidth = 256;
  constexpr int kHeight = 64;
  auto texture = clearTexture(kWidth, kHeight);
  SoftShapes shapes(*texture);
  shapes.roundedRect({1.0f, 3.0f}, {kWidth - 1.0f, kHeight - 0.5f}, 10.0f,
                     Color{0.0f, 0.0f, 0.0f, 0.35f});  // shadow below
  // The board ends at 60.5 and its shadow at 63.5, so three pixels of shadow show beneath.
  shapes.roundedRect({1.0f, 0.5f}, {kWidth - 1.0f, kHeight - 3.5f}, 10.0f,
                     mix(paint, kBlack, 0.45f));
  shapes.roundedRect({4.0f, 3.5f}, {kWidth - 4.0f, kHeight - 6.5f}, 7.5f,
                     litFrom({0.0f, 0.0f}, {0.0f, kHeight}, paint, 0.45f));
  // A bolt in each corner. The lower pair stands 16 from the texture's bottom, not 12, because the
  // shadow takes up the last rows.
  for (float x : {13.0f, kWidth - 13.0f})
    for (float y : {12.0f, kHeight - 16.0f}) {
      shapes.disc({x, y}, 3.2f, mix(paint, kBlack, 0.55f));
      // The glint sits up and left of the bolt's centre, on the lit side.
      shapes.disc({x - 0.7f, y - 0.7f}, 1.6f, Color{1.0f, 1.0f, 1.0f, 0.6f});
    }
  return wholeSprite(std::move(texture));
}

// `redFrom` is in the same units as `scaleTop`, and `scaleTop` must be above zero because the
// angles are divided by it.
std::shared_ptr<platform::Sprite> dialFace(int scaleTop, float redFrom) {
  constexpr int kSize = 256;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  const Vec2 c{128.0f, 128.0f};
  shapes.disc(c, 127.0f,
              litFrom({0.0f, 0.0f}, {0.0f, kSize}, Color{0.7f, 0.72f, 0.76f, 1.0f},
                      1.0f));  // chrome bezel
  shapes.disc(c, 117.0f, Color{0.03f, 0.03f, 0.04f, 1.0f});
  shapes.disc(c, 113.0f, [c](Vec2 p) {
    // 0 at the centre and 1 at the face's edge, so the face darkens outwards.
    const float t = glm::length(p - c) / 113.0f;
    return mix(Color{0.17f, 0.18f, 0.21f, 1.0f}, Color{0.06f, 0.06f, 0.08f, 1.0f}, t);
  });
  const float top = static_cast<float>(scaleTop);
  shapes.arc(c, 104.0f, 5.0f, scaleAngle(redFrom, top), scaleAngle(top, top),
             Color{0.85f, 0.12f, 0.1f, 1.0f});
  const Color tick{0.95f, 0.95f, 0.95f, 1.0f};
  // Two steps to a unit, both ends included: a scale to 8 gives 17 ticks, and step 16 lands on 135
  // degrees. Even steps are whole units and get the longer, thicker tick.
  for (int step = 0; step <= scaleTop * 2; ++step) {
    const float angle = scaleAngle(static_cast<float>(step) * 0.5f, top);
    const bool major = step % 2 == 0;
    // Both kinds of tick end at radius 110, inside the face's 113; a major one just starts further
    // in, at 94.
    shapes.line(SoftShapes::onCircle(c, major ? 94.0f : 100.0f, angle),
                SoftShapes::onCircle(c, 110.0f, angle), major ? 2.4f : 1.3f, tick);
  }
  // The small fuel scale in the gap at the bottom, its needle turning on (128, 196).
  const Vec2 fuel{128.0f, 196.0f};
  shapes.arc(fuel, 26.0f, 1.3f, -60.0f, 60.0f, tick);
  // Red over the first 20 of the 120 degrees, the left sixth. It is drawn after the thin arc so
  // that it covers it.
  shapes.arc(fuel, 26.0f, 2.6f, -60.0f, -40.0f, Color{0.85f, 0.12f, 0.1f, 1.0f});
  for (float angle : {-60.0f, 0.0f, 60.0f})
    shapes.line(SoftShapes::onCircle(fuel, 21.0f, angle), SoftShapes::onCircle(fuel, 29.0f, angle),
                1.5f, tick);
  // Glass: a faint light sweep over the upper half.
  shapes.arc(c, 88.0f, 14.0f, -60.0f, 10.0f, Color{1.0f, 1.0f, 1.0f, 0.05f});
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> needlePicture(const Color& paint) {
  constexpr int kWidth = 16;
  constexpr int kHeight = 128;
  auto texture = clearTexture(kWidth, kHeight);
  SoftShapes shapes(*texture);
  // The needle points straight up, widening from 3 pixels at the tip to 10 at row 112.
  shapes.polygon({{6.5f, 2.0f}, {9.5f, 2.0f}, {13.0f, 112.0f}, {3.0f, 112.0f}}, paint);
  shapes.polygon({{7.5f, 2.0f}, {9.5f, 2.0f}, {13.0f, 112.0f}, {8.0f, 112.0f}},
                 mix(paint, kBlack, 0.25f));  // a shaded side
  // The tail starts at 108, above the blade's end at 112, so it hides the joint.
  shapes.roundedRect({4.0f, 108.0f}, {12.0f, 127.0f}, 3.0f, mix(paint, kBlack, 0.5f));
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> hubPicture() {
  constexpr int kSize = 32;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  shapes.disc({16.0f, 16.0f}, 15.0f, Color{0.05f, 0.05f, 0.06f, 1.0f});
  shapes.disc({16.0f, 16.0f}, 12.0f,
              litFrom({4.0f, 4.0f}, {28.0f, 28.0f}, Color{0.6f, 0.62f, 0.66f, 1.0f}, 1.0f));
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> modeIcon(ModeIcon kind) {
  constexpr int kSize = 96;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  const Color white{1.0f};
  const Color shadow{0.0f, 0.0f, 0.0f, 0.3f};
  shapes.disc({48.0f, 50.0f}, 45.0f, shadow);
  shapes.disc({48.0f, 48.0f}, 45.0f, Color{1.0f, 1.0f, 1.0f, 0.18f});
  // The cases add to the backdrop drawn above; the symbol's later details must follow the white
  // shapes they lie on.
  switch (kind) {
    case ModeIcon::Wash:
      // A drop of water and its bubbles.
      shapes.polygon({{48.0f, 14.0f}, {66.0f, 46.0f}, {30.0f, 46.0f}}, white);
      // The drop's round end. Where the triangle ends, at row 46, this disc is about 34 pixels
      // wide against the triangle's 36, so the sides nearly run on.
      shapes.disc({48.0f, 54.0f}, 19.0f, white);
      shapes.disc({42.0f, 52.0f}, 5.0f, Color{0.75f, 0.88f, 1.0f, 1.0f});
      shapes.ring({74.0f, 26.0f}, 5.0f, 7.5f, white);
      shapes.ring({20.0f, 70.0f}, 4.0f, 6.0f, white);
      shapes.ring({76.0f, 72.0f}, 3.0f, 5.0f, white);
      break;
    case ModeIcon::Stunt:
      // A ramp with a car flying off it.
      shapes.polygon({{12.0f, 76.0f}, {58.0f, 76.0f}, {58.0f, 52.0f}}, white);
      shapes.roundedRect({56.0f, 30.0f}, {84.0f, 42.0f}, 4.0f, white);
      shapes.roundedRect({62.0f, 22.0f}, {78.0f, 32.0f}, 3.0f, white);
      shapes.disc({62.0f, 44.0f}, 4.5f, white);
      shapes.disc({78.0f, 44.0f}, 4.5f, white);
      // Three short streaks behind the car, each rising 4 pixels over 12 towards it.
      for (float y : {24.0f, 34.0f, 44.0f}) shapes.line({36.0f, y}, {48.0f, y - 4.0f}, 2.0f, white);
      break;
    case ModeIcon::Parking:
      // The parking sign's P.
      shapes.roundedRect({22.0f, 18.0f}, {74.0f, 78.0f}, 9.0f, white);
      shapes.line({38.0f, 30.0f}, {38.0f, 68.0f}, 5.5f, Color{0.15f, 0.35f, 0.75f, 1.0f});
      shapes.line({38.0f, 30.0f}, {50.0f, 30.0f}, 5.5f, Color{0.15f, 0.35f, 0.75f, 1.0f});
      shapes.line({38.0f, 52.0f}, {50.0f, 52.0f}, 5.5f, Color{0.15f, 0.35f, 0.75f, 1.0f});
      // The bowl's ends, 41 - 11 = 30 and 41 + 11 = 52, meet the right ends of the two bars at x =
      // 50.
      shapes.arc({50.0f, 41.0f}, 11.0f, 5.5f, 0.0f, 180.0f, Color{0.15f, 0.35f, 0.75f, 1.0f});
      break;
    case ModeIcon::Race:
      // A chequered flag on its pole.
      shapes.line({24.0f, 16.0f}, {24.0f, 82.0f}, 3.0f, white);
      // Five by four cells of 10 by 9 pixels fill x 27 to 77 and y 18 to 54. The sum of row and
      // column alternates the colours, starting with white at the top-left.
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
          const float x = 27.0f + static_cast<float>(col) * 10.0f;
          const float y = 18.0f + static_cast<float>(row) * 9.0f;
          shapes.roundedRect({x, y}, {x + 10.0f, y + 9.0f}, 0.5f,
                             (row + col) % 2 == 0 ? white : Color{0.1f, 0.1f, 0.12f, 1.0f});
        }
      break;
  }
  return wholeSprite(std::move(texture));
}

std::shared_ptr<platform::Sprite> controlIcon(ControlIcon kind) {
  constexpr int kSize = 96;
  auto texture = clearTexture(kSize, kSize);
  SoftShapes shapes(*texture);
  const Color white{1.0f};
  const Color dark{0.1f, 0.2f, 0.4f, 1.0f};
  const Vec2 c{48.0f, 48.0f};
  switch (kind) {
    case ControlIcon::Tilt: {
      // A phone held sideways, tipped, with the turn it makes.
      std::vector<Vec2> body;
      // As y runs downwards, a negative angle turns the phone anticlockwise, raising its right
      // end.
      const float turn = -18.0f * 3.14159265f / 180.0f;
      for (Vec2 corner : {Vec2{-30, -16}, Vec2{30, -16}, Vec2{30, 16}, Vec2{-30, 16}})
        body.push_back(c + Vec2{corner.x * std::cos(turn) - corner.y * std::sin(turn),
                                corner.x * std::sin(turn) + corner.y * std::cos(turn)});
      shapes.polygon(body, white);
      std::vector<Vec2> screen;
      // The screen's corners get the same turn as the body's, so the border stays parallel: 6
      // pixels at the ends and 5 along the sides.
      for (Vec2 corner : {Vec2{-24, -11}, Vec2{24, -11}, Vec2{24, 11}, Vec2{-24, 11}})
        screen.push_back(c + Vec2{corner.x * std::cos(turn) - corner.y * std::sin(turn),
                                  corner.x * std::sin(turn) + corner.y * std::cos(turn)});
      shapes.polygon(screen, dark);
      // The two arcs lie 180 degrees apart, lower right and upper left. Radius 42 clears the
      // phone, whose corners reach 34 from the centre.
      shapes.arc(c, 42.0f, 2.5f, 110.0f, 160.0f, white);
      shapes.arc(c, 42.0f, 2.5f, 290.0f, 340.0f, white);
      break;
    }
    case ControlIcon::Arrows:
      // Two pads with an arrow each.
      for (float side : {-1.0f, 1.0f}) {
        // The pads mirror each other: centres at x 26 and 70, each 36 wide, with 8 pixels between
        // them.
        const Vec2 pad = c + Vec2{side * 22.0f, 0.0f};
        shapes.roundedRect(pad - Vec2{18.0f}, pad + Vec2{18.0f}, 6.0f, white);
        // `side` flips the arrow as well, so each points outwards: the left tip is at x 16, the
        // right one at 80.
        shapes.polygon({pad + Vec2{side * 10.0f, 0.0f}, pad + Vec2{-side * 7.0f, -11.0f},
                        pad + Vec2{-side * 7.0f, 11.0f}},
                       dark);
      }
      break;
    case ControlIcon::Wheel:
      // A steering wheel: rim, hub and three spokes.
      shapes.ring(c, 31.0f, 40.0f, white);
      shapes.disc(c, 10.0f, white);
      // Spokes to the right, down and left, with the top left open. They end at radius 34, inside
      // the rim's 31 to 40, so they join it without a gap.
      for (float angle : {90.0f, 180.0f, 270.0f})
        shapes.line(c, SoftShapes::onCircle(c, 34.0f, angle), 4.5f, white);
      break;
  }
  return wholeSprite(std::move(texture));
}

}  // namespace vondra::scenes
