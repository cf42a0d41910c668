#include "scenes/stunt/stunt_textures.h"

#include <cmath>
#include <functional>
#include <map>

#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes {

using platform::Color;
using platform::Texture;

namespace {

// ---- Content a designer may change ----

const Color kAsphalt{0.22f, 0.22f, 0.24f, 1.0f};
const Color kKerbRed{0.82f, 0.12f, 0.1f, 1.0f};
const Color kKerbWhite{0.95f, 0.95f, 0.93f, 1.0f};
const Color kArrow{0.9f, 0.9f, 0.85f, 1.0f};
const Color kSteel{0.55f, 0.58f, 0.62f, 1.0f};
const Color kYellow{0.98f, 0.78f, 0.08f, 1.0f};
const Color kBlack{0.08f, 0.08f, 0.09f, 1.0f};

// Pixels across and along a deck tile of 8 m x kDeckTileLength.
constexpr int kDeckWidth = 64;
constexpr int kDeckLength = 64;
constexpr int kKerbTexels = 5;  // the kerb blocks' width
constexpr int kKerbBlocks = 4;  // blocks along a tile

// v counts from the last row, so +v points along the tile.
std::shared_ptr<Texture> painted(int width, int height,
                                 const std::function<Color(int u, int v)>& paint) {
  return paintedTexture(width, height, [&](int x, int y) { return paint(x, height - 1 - y); });
}

// A little grain so flat colour does not look like plastic.
float grain(int u, int v) {
  const unsigned h = static_cast<unsigned>(u) * 73856093u ^ static_cast<unsigned>(v) * 19349663u;
  return static_cast<float>((h >> 7) % 17) / 16.0f * 0.08f - 0.04f;
}

Color shaded(const Color& c, float by) {
  return Color{c.r + by, c.g + by, c.b + by, 1.0f};
}

// Inside an arrow pointing +v, centred, in a unit square (x, y from 0 to 1).
bool inArrow(float x, float y) {
  const float dx = std::abs(x - 0.5f);
  if (y > 0.25f && y < 0.55f && dx < 0.06f) return true;    // the shaft
  return y >= 0.55f && y < 0.8f && dx < (0.8f - y) * 0.8f;  // the head
}

// One picture per number of repeats, painted on first use.
std::shared_ptr<Texture> repeated(std::map<int, std::shared_ptr<Texture>>& made, int repeats,
                                  int width, int height,
                                  const std::function<Color(int u, int v)>& paint) {
  repeats = std::max(1, repeats);
  auto& texture = made[repeats];
  if (texture == nullptr)
    texture = painted(width, height * repeats, [&](int u, int v) { return paint(u, v % height); });
  return texture;
}

Color deckTexel(int u, int v) {
  const bool kerb = u < kKerbTexels || u >= kDeckWidth - kKerbTexels;
  if (kerb) {
    const int block = v * kKerbBlocks * 2 / kDeckLength;
    return shaded(block % 2 == 0 ? kKerbRed : kKerbWhite, grain(u, v) * 0.5f);
  }
  const float x = static_cast<float>(u) / static_cast<float>(kDeckWidth);
  const float y = static_cast<float>(v) / static_cast<float>(kDeckLength);
  if (inArrow(x, y)) return shaded(kArrow, grain(u, v));
  // Thin white lines inside the kerbs.
  if (u < kKerbTexels + 2 || u >= kDeckWidth - kKerbTexels - 2) return kKerbWhite;
  return shaded(kAsphalt, grain(u, v));
}

}  // namespace

std::shared_ptr<Texture> deckTexture(int repeats) {
  static std::map<int, std::shared_ptr<Texture>> made;
  return repeated(made, repeats, kDeckWidth, kDeckLength, deckTexel);
}

std::shared_ptr<Texture> bridgeTexture(int repeats) {
  static std::map<int, std::shared_ptr<Texture>> made;
  return repeated(made, repeats, 32, 128, [](int u, int v) {
    if (u < 3 || u >= 29) return kYellow;
    // Tread plate: a small diamond pattern.
    const bool bump = ((u / 3) + (v / 3)) % 4 == 0;
    return shaded(kSteel, (bump ? 0.08f : 0.0f) + grain(u, v));
  });
}

std::shared_ptr<Texture> kickerTexture() {
  static const auto texture = painted(64, 64, [](int u, int v) {
    const int chevron = (v + std::abs(u - 32)) / 8;
    return shaded(chevron % 2 == 0 ? kYellow : kBlack, grain(u, v));
  });
  return texture;
}

std::shared_ptr<Texture> barrierTexture(int repeats) {
  static std::map<int, std::shared_ptr<Texture>> made;
  return repeated(made, repeats, 8, 32, [](int u, int v) {
    const Color& c = (v / 8) % 2 == 0 ? kKerbRed : kKerbWhite;
    return shaded(c, u == 0 || u == 7 ? -0.1f : 0.0f);
  });
}

std::shared_ptr<Texture> chequerTexture() {
  static const auto texture = painted(
      64, 64, [](int u, int v) { return ((u / 8) + (v / 8)) % 2 == 0 ? kKerbWhite : kBlack; });
  return texture;
}

std::shared_ptr<Texture> hazardTexture() {
  static const auto texture =
      painted(32, 32, [](int u, int v) { return ((u + v) / 6) % 2 == 0 ? kYellow : kBlack; });
  return texture;
}

}  // namespace vondra::scenes
