/*
 * Checks the arithmetic that turns sprites, fills, check boxes and font sizes into screen points
 * and texture coordinates. It calls plain functions with fixed numbers, so no scene or engine is
 * needed. Most tests walk a table of cases and compare each result with values worked out by hand.
 * Screen y and texture v both grow downwards here, which decides what counts as top and bottom in
 * the expected values.
 */
#if defined(VONDRA_HAS_WINDOW)

#include "app/ui_draw/ui_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/ui_draw/ui_fonts.h"

namespace vondra::app {
namespace {

using platform::Vec2;
using FillMethod = platform::Image::FillMethod;

// The small tolerance absorbs float rounding from divisions and trigonometry; the label tells
// which value of a case was off.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(SpriteUvs, TheSpritesPartOfItsTextureStoppingShortOfItsNeighbours) {
  auto texture = platform::Texture::create(200, 100, platform::Texture::Format::RGBA32, false);
  struct Case {
    platform::Sprite::Rect rect;
    UvRect uv;
  };
  // An edge shared with a neighbour moves in by half a texel, so that smoothing between texels
  // cannot pick up the neighbour's colour. A left edge at 50 becomes 50.5 / 200 = 0.2525. An edge
  // on the texture's border has no neighbour and stays put.
  const std::vector<Case> cases{
      // Inside the texture: every edge half a texel in.
      {{50, 25, 100, 50}, {{50.5f / 200, 25.5f / 100}, {149.5f / 200, 74.5f / 100}}},
      // The left half: its outer edges are the texture's own.
      {{0, 0, 100, 100}, {{0, 0}, {99.5f / 200, 1}}},
      // No size of its own: the whole texture.
      {{}, {{0, 0}, {1, 1}}},
  };
  for (const Case& c : cases) {
    const UvRect uv = spriteUvs(*platform::Sprite::create(texture, c.rect, {0.5f, 0.5f}, 100));
    expectNear(uv.min, c.uv.min, "min");
    expectNear(uv.max, c.uv.max, "max");
  }
}

TEST(LinearFill, CutsTheRectAndTheTextureAlike) {
  const ScreenRect rect{100, 200, 400, 40};
  const UvRect uv{{0.5f, 0.0f}, {1.0f, 0.5f}};
  struct Case {
    FillMethod method;
    float amount;
    ScreenRect rect;
    UvRect uv;
  };
  // The rect and the uvs are cut by the same share. Horizontally, 400 * 0.25 = 100 wide and u ends
  // at 0.5 + 0.5 * 0.25 = 0.625. Vertically, 10 of the 40 remain, so y starts at 200 + 30 = 230
  // and v at 0.5 * 0.75 = 0.375. Without a fill method the amount is ignored.
  const std::vector<Case> cases{
      {FillMethod::Horizontal, 0.25f, {100, 200, 100, 40}, {{0.5f, 0.0f}, {0.625f, 0.5f}}},
      {FillMethod::Horizontal, 1.0f, {100, 200, 400, 40}, uv},
      // From the bottom: the top 3/4 are left empty.
      {FillMethod::Vertical, 0.25f, {100, 230, 400, 10}, {{0.5f, 0.375f}, {1.0f, 0.5f}}},
      {FillMethod::None, 0.25f, rect, uv},
  };
  for (const Case& c : cases) {
    const auto filled = linearFill(rect, uv, c.method, c.amount);
    ASSERT_TRUE(filled.has_value());
    EXPECT_FLOAT_EQ(filled->rect.x, c.rect.x);
    EXPECT_FLOAT_EQ(filled->rect.y, c.rect.y);
    EXPECT_FLOAT_EQ(filled->rect.width, c.rect.width);
    EXPECT_FLOAT_EQ(filled->rect.height, c.rect.height);
    expectNear(filled->uv.min, c.uv.min, "uv min");
    expectNear(filled->uv.max, c.uv.max, "uv max");
  }
  // An empty fill gives no value, so a caller must check before using the result.
  EXPECT_FALSE(linearFill(rect, uv, FillMethod::Horizontal, 0.0f).has_value());
  EXPECT_FALSE(linearFill(rect, uv, FillMethod::Vertical, 0.0f).has_value());
}

TEST(RadialFill, SweepsFromTheTopAlongTheEdgeThroughTheCorners) {
  const ScreenRect rect{0, 0, 200, 100};  // not square: the angle runs over it as if it were
  struct Case {
    float amount;
    bool clockwise;
    std::vector<Vec2> points;
  };
  // Each fan starts with the centre and the top middle. An eighth of a turn lands exactly on a
  // corner, although the true angle to it in a 200x100 rect is not 45 degrees. A full turn ends by
  // repeating the top middle, which closes the fan.
  const std::vector<Case> cases{
      {0.125f, true, {{100, 50}, {100, 0}, {200, 0}}},
      {0.25f, true, {{100, 50}, {100, 0}, {200, 0}, {200, 50}}},
      {0.5f, false, {{100, 50}, {100, 0}, {0, 0}, {0, 100}, {100, 100}}},
      {0.75f, true, {{100, 50}, {100, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 50}}},
      {1.0f, true, {{100, 50}, {100, 0}, {200, 0}, {200, 100}, {0, 100}, {0, 0}, {100, 0}}},
  };
  for (const Case& c : cases) {
    const FilledFan fan = radialFill(rect, UvRect{}, c.amount, c.clockwise);
    ASSERT_EQ(fan.points.size(), c.points.size()) << "amount " << c.amount;
    ASSERT_EQ(fan.uvs.size(), c.points.size());
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      expectNear(fan.points[i], c.points[i], "point");
      // With the default uvs covering the whole texture, each point's uv is its position divided
      // by the rect's size.
      expectNear(fan.uvs[i], c.points[i] / Vec2{200, 100}, "uv");
    }
  }
  EXPECT_TRUE(radialFill(rect, UvRect{}, 0.0f, true).points.empty());
}

TEST(RadialFill, EndsBetweenCornersOnTheEdge) {
  // 1/16 of a turn clockwise: half-way from the top middle to the top-right corner.
  const FilledFan fan = radialFill({0, 0, 100, 100}, UvRect{}, 1.0f / 16.0f, true);
  ASSERT_EQ(fan.points.size(), 3u);
  EXPECT_NEAR(fan.points[2].y, 0.0f, 1e-4f);
  // The sweep is 360 / 16 = 22.5 degrees, so the end lies 50 * 0.4142 = 20.7 right of the middle,
  // at about x = 70.7.
  EXPECT_NEAR(fan.points[2].x, 50.0f + 50.0f * 0.41421356f, 1e-3f);  // tan(22.5 degrees)
}

TEST(CheckBox, SitsAtTheLeftOfAWideToggleAndInTheMiddleOfASquareOne) {
  const ScreenRect wide = checkBoxRect({10, 20, 300, 50});
  // The side is 0.8 of the height, 50 * 0.8 = 40. The box is centred half a height from the left
  // edge, so a square toggle gets equal margins: (60 - 48) / 2 = 6.
  EXPECT_FLOAT_EQ(wide.width, 40.0f);
  EXPECT_FLOAT_EQ(wide.x, 10.0f + 25.0f - 20.0f);
  EXPECT_FLOAT_EQ(wide.y, 20.0f + 25.0f - 20.0f);
  const ScreenRect square = checkBoxRect({0, 0, 60, 60});
  EXPECT_FLOAT_EQ(square.x, 6.0f);
  EXPECT_FLOAT_EQ(square.width, 48.0f);
  for (Vec2 p : checkMarkPoints(square)) EXPECT_TRUE(square.contains(p));
}

TEST(BakedFontSize, DrawsFromTheNearestSizeAtOrAbove) {
  // The sizes are in ascending order and the result is an index into them. 14.5 picks 22, because
  // shrinking glyphs is preferred to enlarging them.
  const std::vector<float> sizes{14, 22, 34};
  EXPECT_EQ(bakedSizeFor(sizes, 8), 0u);
  EXPECT_EQ(bakedSizeFor(sizes, 14), 0u);
  EXPECT_EQ(bakedSizeFor(sizes, 14.5f), 1u);
  EXPECT_EQ(bakedSizeFor(sizes, 30), 2u);
  EXPECT_EQ(bakedSizeFor(sizes, 300), 2u);  // larger than all: scaled up from the largest
}

}  // namespace
}  // namespace vondra::app

#endif
