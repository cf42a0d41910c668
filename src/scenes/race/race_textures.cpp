/*
 * Paints the race's pictures texel by texel, from colour rules worked out on the texel's x and y.
 * Each public function builds its texture on the first call and keeps it in a static, or in a
 * static map where arguments change the picture, so later calls return the same object. Painting
 * on a returned texture would therefore show wherever it is used. The banner takes two passes: a
 * background, then letters stamped over it from the glyph table.
 */
#include "scenes/race/race_textures.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::Texture;

namespace {

const Color kChequerWhite{0.96f, 0.96f, 0.94f, 1.0f};
const Color kBlack{0.06f, 0.06f, 0.07f, 1.0f};
const Color kRed{0.86f, 0.12f, 0.1f, 1.0f};

// Capitals 5 wide and 7 high, a row a string ('#' lit).
using Glyph = std::array<const char*, 7>;
// Holds just the letters listed, capitals only. Keep rows at least five characters long, as the
// banner reads columns 0 to 4 of each.
const std::map<char, Glyph>& glyphs() {
  static const std::map<char, Glyph> shapes{
      {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
      {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
      {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
      {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
      {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
      {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
      {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
      {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
  };
  return shapes;
}

// At t = 0 this gives a, at t = 1 it gives b; t is not clamped, so callers keep it within 0 to 1.
Color mix(const Color& a, const Color& b, float t) {
  return a + (b - a) * t;
}

}  // namespace

std::shared_ptr<Texture> chequeredTexture(int columns, int rows) {
  static std::map<std::pair<int, int>, std::shared_ptr<Texture>> made;
  // A new size inserts a null pointer here; because this is a reference, the assignment below also
  // fills the cache.
  auto& texture = made[{columns, rows}];
  if (!texture) {
    constexpr int kSquare = 16;
    texture = paintedTexture(columns * kSquare, rows * kSquare, [](int x, int y) {
      return ((x / kSquare) + (y / kSquare)) % 2 == 0 ? kChequerWhite : kBlack;
    });
  }
  return texture;
}

std::shared_ptr<Texture> barrierStripesTexture() {
  // Adding x and y slants the bands. The pattern repeats every 32 texels and both sides are
  // multiples of 32, so opposite edges match when tiled.
  static const auto texture = paintedTexture(
      128, 32, [](int x, int y) { return ((x + y) / 16) % 2 == 0 ? kRed : kChequerWhite; });
  return texture;
}

std::shared_ptr<Texture> bannerTexture(std::string_view word, const Color& ground) {
  static std::map<std::string, std::shared_ptr<Texture>> made;
  auto& texture = made[std::string(word) + std::to_string(ground.r) + std::to_string(ground.g)];
  if (texture) return texture;
  constexpr int kWidth = 512;
  constexpr int kHeight = 96;
  constexpr int kEdge = 12;  // chequered band top and bottom
  texture = paintedTexture(kWidth, kHeight, [&](int x, int y) {
    if (y < kEdge || y >= kHeight - kEdge)
      return ((x / kEdge) + (y / kEdge)) % 2 == 0 ? kChequerWhite : kBlack;
    return ground;
  });
  // The letters, centred, each pixel of the glyph a block of `cell` texels.
  const int cell = 8;
  const int letters = static_cast<int>(word.size());
  // Each letter takes six cells, five plus a gap, and the last gap is dropped: START is 5 * 48 - 8
  // = 232 texels wide, so it begins at 140. Ten letters (472) still fit in the width; eleven (520)
  // do not.
  const int wordWidth = letters * 6 * cell - cell;
  const int left = (kWidth - wordWidth) / 2;
  const int top = (kHeight - 7 * cell) / 2;
  for (int i = 0; i < letters; ++i) {
    const auto found = glyphs().find(word[static_cast<std::size_t>(i)]);
    // The skipped letter still takes up its six cells, since positions come from i.
    if (found == glyphs().end()) continue;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col) {
        if (found->second[static_cast<std::size_t>(row)][col] != '#') continue;
        for (int dy = 0; dy < cell; ++dy)
          for (int dx = 0; dx < cell; ++dx)
            texture->setPixel(left + (i * 6 + col) * cell + dx, top + row * cell + dy,
                              kChequerWhite);
      }
  }
  return texture;
}

std::shared_ptr<Texture> floodTexture() {
  static const auto texture = paintedTexture(128, 128, [](int x, int y) {
    const float edge = static_cast<float>(std::min(std::min(x, 127 - x), std::min(y, 127 - y)));
    const Color mud{0.36f, 0.29f, 0.2f, 1.0f};
    const Color deep{0.1f, 0.3f, 0.48f, 1.0f};
    const Color light{0.35f, 0.6f, 0.78f, 1.0f};
    // The inner sine bends the ripples along y; squaring the 0 to 1 result below narrows the light
    // crests.
    const float ripple = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.35f +
                                                std::sin(static_cast<float>(y) * 0.2f) * 2.0f);
    const Color water = mix(deep, light, ripple * ripple * 0.6f);
    // Pure mud at the border, half water at edge 3, all water from 6, so no seam shows.
    return edge < 6.0f ? mix(mud, water, edge / 6.0f) : water;
  });
  return texture;
}

std::shared_ptr<Texture> pitTexture() {
  static const auto texture = paintedTexture(128, 128, [](int x, int y) {
    const int edge = std::min(std::min(x, 127 - x), std::min(y, 127 - y));
    if (edge < 8) return ((x + y) / 8) % 2 == 0 ? Color{0.95f, 0.78f, 0.1f, 1.0f} : kBlack;
    if (edge < 14) return Color{0.62f, 0.62f, 0.6f, 1.0f};
    // Darker towards the middle: the pit goes down.
    const float depth = std::min(1.0f, static_cast<float>(edge - 14) / 40.0f);
    // A fixed speckle, below 0.04, that breaks up the smooth shading; depth reaches 1 at edge 54.
    const float grain = static_cast<float>((x * 37 + y * 91) % 17) / 17.0f * 0.04f;
    return mix(Color{0.3f, 0.22f, 0.15f, 1.0f}, Color{0.02f, 0.02f, 0.02f, 1.0f}, depth) +
           Color{grain, grain, grain, 0.0f};
  });
  return texture;
}

}  // namespace vondra::scenes
