/*
 * Works out the city's ground, sky and facade pictures pixel by pixel from hashed noise and simple
 * geometry, with no image files. The public functions at the end hand a colour function to a
 * helper, which creates the texture and gives paintLater a callback that fills it. Ground pictures
 * are described in metres or pixels, facades in bays and floors. The fixed pictures live in static
 * locals and the facades in maps keyed by style and size, so repeated calls share one texture. Day
 * and night facades both read facadePixel, which keeps lit windows exactly over the painted ones.
 */
#include "scenes/city/city_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

#include "scenes/city/city_layout.h"

namespace vondra::scenes {

using platform::Color;
using platform::Texture;

namespace {

// ---- Content a designer may change ----

// Pixels a metre of the road and lot pictures; a block's top is one picture of kBlockTexels.
constexpr float kRoadTexelsPerMetre = 16.0f;
constexpr float kLotTexelsPerMetre = 8.0f;
// The slab and kerb sizes passed to slabs are in pixels, so changing this number also changes how
// large the paving looks on a block.
constexpr int kBlockTexels = 512;
constexpr int kGrassTexels = 256;
constexpr int kSkyWidth = 512;
constexpr int kSkyHeight = 256;
// A window bay and a floor of a facade, in pixels.
constexpr int kBayTexels = 32;
// facadePixel places its frames, sills and doors at fixed pixel positions within a 32 by 32 cell,
// so neither this nor the bay width can change without redrawing every style there.
constexpr int kFloorTexels = 32;

const Color kPaint{0.93f, 0.93f, 0.89f, 1.0f};
const Color kKerbStone{0.8f, 0.79f, 0.76f, 1.0f};
const Color kSlab{0.66f, 0.64f, 0.6f, 1.0f};
const Color kGravel{0.76f, 0.71f, 0.6f, 1.0f};
const Color kLawn{0.3f, 0.5f, 0.2f, 1.0f};
const Color kConcrete{0.68f, 0.68f, 0.66f, 1.0f};
const Color kGlass{0.13f, 0.18f, 0.26f, 1.0f};
const Color kWarmLight{1.0f, 0.84f, 0.56f, 1.0f};
const Color kPaleLight{1.0f, 0.93f, 0.75f, 1.0f};
const Color kScreenLight{0.78f, 0.86f, 1.0f, 1.0f};
// The night skies, before the sky material's colour tints them.
const Color kNightZenith{0.22f, 0.24f, 0.32f, 1.0f};
const Color kNightHorizon{1.0f, 0.92f, 0.86f, 1.0f};
// The overcast sky runs from this colour at the horizon to kCloudTop straight overhead.
const Color kCloudBase{0.86f, 0.76f, 0.66f, 1.0f};  // lit orange by the streets
const Color kCloudTop{0.34f, 0.35f, 0.4f, 1.0f};
const Color kBelowHorizon{0.12f, 0.12f, 0.14f, 1.0f};
// Stars are drawn only above 6 degrees, which is 119 rows of 512 pixels, so this share gives
// roughly 240 of them.
constexpr float kStarShare = 0.004f;
// About the ambient light of the night look (city_look.cpp), which lights an unlit facade.
constexpr float kNightAmbient = 0.12f;

// The road's markings, in metres: across from the left kerb (u) and along from the south end
// of the street (v).
constexpr float kDash = 3.0f;
constexpr float kDashGap = 3.0f;
constexpr float kCentreLineWidth = 0.15f;
constexpr float kEdgeLineWidth = 0.12f;
constexpr float kZebraStart = 1.0f;  // from the street's end
constexpr float kZebraLength = 3.0f;
constexpr float kZebraStripe = 0.5f;
// The distances from the street's end must keep their order: the crossing ends at 4.0, the stop
// line covers 4.5 to 4.9 and the other markings start at 6.0. The early returns in streetMarking
// rely on it.
constexpr float kStopLineStart = 4.5f;
constexpr float kStopLineWidth = 0.4f;
constexpr float kMarkingsStart = 6.0f;  // the dashes and the parking ticks begin here

// Of a face's windows, the share lit at night.
float litShare(FacadeStyle style) {
  switch (style) {
    case FacadeStyle::Office:
      return 0.55f;
    case FacadeStyle::Apartment:
      return 0.5f;
    case FacadeStyle::Shop:
      return 0.45f;
    case FacadeStyle::Warehouse:
      return 0.25f;
  }
  // Reached only by a value outside the enum; the function still has to return something then.
  return 0.5f;
}

// ---- Painting ----

float hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, so large products and negative coordinates are fine
  // here. The same three inputs give the same result on every call, which is what makes the
  // pictures repeatable.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both ends
  // possible.
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffff);
}

float smooth(float t) {
  // The curve is flat at 0 and at 1, so neighbouring noise cells meet without a visible crease.
  return t * t * (3.0f - 2.0f * t);
}

// Smooth noise in 0..1 with features about one unit apart.
float valueNoise(float x, float y, int seed) {
  // Floor, not a plain cast, because coordinates can be negative (the park measures from its
  // middle): -0.3 must fall in cell -1 with a fraction of 0.7, where a cast would give cell 0 and
  // a negative fraction.
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const float fx = smooth(x - static_cast<float>(ix));
  const float fy = smooth(y - static_cast<float>(iy));
  const float a = hash(ix, iy, seed);
  const float b = hash(ix + 1, iy, seed);
  const float c = hash(ix, iy + 1, seed);
  const float d = hash(ix + 1, iy + 1, seed);
  // Blends along x on the cell's lower and upper edges, then between the two along y. Neighbouring
  // cells share corner hashes, so the value is continuous across them.
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Color shade(const Color& color, float by) {
  // Alpha is left alone and nothing is clamped, so a factor above 1 brightens.
  return {color.r * by, color.g * by, color.b * by, color.a};
}

Color grey(float value) {
  return {value, value, value * 1.03f, 1.0f};
}

// Paints every pixel with `colour(u, v)`, u and v in metres from the bottom left (v up, which
// the renderer shows towards the face's up: +z on a ground plane).
std::shared_ptr<Texture> painted(int width, int height, float texelsPerMetre,
                                 const std::function<Color(float, float)>& colour) {
  auto texture = Texture::create(width, height, Texture::Format::RGB24, true);
  // The callback holds its own copies of the sizes and the colour function, so it does not depend
  // on this call's arguments still existing. It is handed the texture as a parameter and does not
  // own it.
  texture->paintLater([width, height, texelsPerMetre, colour](Texture& texture) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / texelsPerMetre;
        // Row 0 is the top of the picture, so rows are flipped to make v grow upwards. The half
        // samples the pixel's centre: at 16 pixels a metre the bottom row has v = 0.031.
        const float v = (static_cast<float>(height - 1 - y) + 0.5f) / texelsPerMetre;
        texture.setPixel(x, y, colour(u, v));
      }
  });
  return texture;
}

Color asphalt(float u, float v, int seed) {
  // Grain cells are 2.5 cm wide, finer than a road pixel of 6.25 cm, so neighbouring pixels get
  // unrelated grain. The patches and wear are much broader and use the next two seeds, so the
  // three layers do not line up. Together they keep the grey between 0.18 and 0.32.
  const float grain = (hash(static_cast<int>(u * 40.0f), static_cast<int>(v * 40.0f), seed) - 0.5f);
  const float patches = valueNoise(u / 1.7f, v / 1.7f, seed + 1) - 0.5f;
  const float wear = valueNoise(u / 7.0f, v / 7.0f, seed + 2) - 0.5f;
  return grey(0.25f + grain * 0.05f + patches * 0.04f + wear * 0.05f);
}

// Road paint, a little worn.
Color paintOver(const Color& ground, float u, float v, int seed) {
  // The seed is moved by 7 to stay clear of the three that asphalt uses, so worn paint does not
  // follow the patches below it. Where the noise is under 0.1, half the ground shows through.
  const float worn = valueNoise(u * 3.0f, v * 3.0f, seed + 7);
  return worn < 0.1f ? glm::mix(ground, kPaint, 0.5f) : shade(kPaint, 0.94f + worn * 0.06f);
}

bool streetMarking(float u, float v) {
  // The tests run from the street's end inwards, and each early return shuts out the markings that
  // belong further in. Measuring from the nearer end lets one set of distances serve both ends;
  // only the stop line needs to know which end it is at.
  const float width = CityGrid::kStreetWidth;
  const float length = CityGrid::kBlockSize;
  const float across = u - width * 0.5f;  // from the centre line, + to the right of +v
  const float fromEnd = std::min(v, length - v);
  // Zebra crossings at both ends, clear of the kerbs.
  if (fromEnd >= kZebraStart && fromEnd < kZebraStart + kZebraLength &&
      std::abs(across) < width * 0.5f - 0.5f)
    return std::fmod(u - 0.25f, 2.0f * kZebraStripe) < kZebraStripe;
  // A stop line across the lane that arrives at each end (traffic keeps right).
  const bool arrivingNorth = across > 0.05f && v > length * 0.5f;
  // The mirror of the case above: this lane lies left of the centre line and meets its stop line
  // at the low v end.
  const bool arrivingSouth = across < -0.05f && v < length * 0.5f;
  if ((arrivingNorth || arrivingSouth) && fromEnd >= kStopLineStart &&
      fromEnd < kStopLineStart + kStopLineWidth && std::abs(across) < CityGrid::kLaneWidth)
    return true;
  // Keeps the lane edges from running through the crossing.
  if (fromEnd < kStopLineStart) return false;
  // The lanes' outer edges, between them and the parking strips.
  if (std::abs(std::abs(across) - CityGrid::kLaneWidth) < kEdgeLineWidth * 0.5f) return true;
  // Also keeps v - kMarkingsStart from going negative in the fmod calls below, which would
  // otherwise count as inside a dash.
  if (fromEnd < kMarkingsStart) return false;
  // The first dash covers v from 6 to 9 and the gap 9 to 12, then the pattern repeats.
  if (std::abs(across) < kCentreLineWidth * 0.5f)
    return std::fmod(v - kMarkingsStart, kDash + kDashGap) < kDash;
  // Ticks between the parking places.
  const float tick = std::fmod(v - kMarkingsStart + 0.06f, 6.0f);
  // Adding 0.06, half the tick's width, centres ticks on multiples of 6 m from the start: the one
  // at v = 12 covers 11.94 to 12.06. They reach from the lane's edge to 0.35 m short of the kerb.
  return tick < 0.12f && std::abs(across) > CityGrid::kLaneWidth &&
         std::abs(across) < width * 0.5f - 0.35f;
}

Color streetPixel(float u, float v) {
  Color ground = asphalt(u, v, 11);
  // Unlike in streetMarking this distance has no sign, so one test darkens both lanes. The tyre
  // tracks lie 0.5 to 1 m either side of each lane's middle.
  const float across = std::abs(u - CityGrid::kStreetWidth * 0.5f);
  // Darker where the tyres run, and in the gutters.
  if (std::abs(across - CityGrid::kLaneOffset) > 0.5f &&
      std::abs(across - CityGrid::kLaneOffset) < 1.0f)
    ground = shade(ground, 0.93f);
  if (across > CityGrid::kStreetWidth * 0.5f - 0.3f) ground = shade(ground, 0.85f);
  // The ground is darkened before the paint goes on because worn paint mixes with it.
  return streetMarking(u, v) ? paintOver(ground, u, v, 11) : ground;
}

// Paving slabs of `tile` pixels inside a kerb `edge` pixels wide, each slab a shade of its own.
Color slabs(int x, int y, int size, int tile, int edge, const Color& base, int seed) {
  // The kerb is tested first and so cuts off the slab grid, which is counted from the picture's
  // corner and not from the kerb's inner edge. Kerb shades change every 6 pixels.
  if (x < edge || y < edge || x >= size - edge || y >= size - edge)
    return shade(kKerbStone, 0.95f + hash(x / 6, y / 6, seed) * 0.08f);
  if (x % tile == 0 || y % tile == 0) return shade(base, 0.8f);
  // Integer division gives a whole slab one shade: with 13 pixel tiles, x from 14 to 25 all hash
  // as 1, and the joints take 13 and 26.
  const float slab = hash(x / tile, y / tile, seed);
  const float grain = hash(x, y, seed + 1);
  return shade(base, 0.92f + slab * 0.1f + grain * 0.04f);
}

// The counterpart of painted for square pictures laid out in pixels: here y counts down from the
// top row.
std::shared_ptr<Texture> paintedPixels(int size, const std::function<Color(int, int)>& colour) {
  auto texture = Texture::create(size, size, Texture::Format::RGB24, true);
  texture->paintLater([size, colour](Texture& texture) {
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) texture.setPixel(x, y, colour(x, y));
  });
  return texture;
}

Color lawn(float x, float y, int seed) {
  const float tufts = hash(static_cast<int>(x * 6.0f), static_cast<int>(y * 6.0f), seed) - 0.5f;
  const float patches = valueNoise(x / 3.0f, y / 3.0f, seed + 1) - 0.5f;
  // The stripes are 2 m wide. fmod keeps the sign of its first argument, so without abs every
  // negative x would fall under 2 and half the park would have no stripes.
  const float stripes = std::fmod(std::abs(x), 4.0f) < 2.0f ? 0.04f : -0.04f;
  const float g = 1.0f + tufts * 0.16f + patches * 0.25f + stripes;
  return {kLawn.r * g, kLawn.g * g, kLawn.b * g, 1.0f};
}

// ---- Facades ----

struct FacadePixel {
  // The pixel's final day colour, for glass as well as wall; glassAt overwrites it.
  Color wall{1.0f};
  bool glass = false;
  int window = -1;  // which window the glass belongs to
};

// One pixel of a face: `bx`, `by` inside its bay and floor (by from the floor's top), `bay` and
// `floor` counted from the left and from the ground.
FacadePixel facadePixel(FacadeStyle style, int bays, int bx, int by, int bay, int floor, int px,
                        int py) {
  FacadePixel p;
  const float noise = hash(px, py, 3) * 0.05f + valueNoise(px / 9.0f, py / 9.0f, 4) * 0.05f;
  // Numbers windows row by row from the ground: with 4 bays, floor 2, bay 1 is window 9. The
  // number feeds the hash that gives a window its own slight tint.
  const int window = floor * bays + bay;
  auto glassAt = [&](int top, int bottom) {
    const float t = static_cast<float>(by - top) / static_cast<float>(std::max(bottom - top, 1));
    // Lighter towards the top, where the glass shows the sky.
    const float sky = (1.0f - t) * 0.14f + hash(window, floor, 5) * 0.05f;
    p.wall = {kGlass.r + sky, kGlass.g + sky, kGlass.b + sky * 1.2f, 1.0f};
    p.glass = true;
    p.window = window;
  };
  switch (style) {
    case FacadeStyle::Office: {
      p.wall = grey(0.84f + noise);
      // Only the left two pixels of a bay are mullion, which is enough to part it from its
      // neighbour.
      const bool mullion = bx < 2;
      if (floor == 0) {
        if (by >= 3 && !mullion) glassAt(3, kFloorTexels);
      } else if (by >= 5 && by < 27 && !mullion) {
        glassAt(5, 27);
      } else if (by >= 27) {
        p.wall = grey(0.7f + noise);  // the band between floors
      }
      break;
    }
    case FacadeStyle::Apartment: {
      p.wall = grey(0.88f + noise);
      const bool door = floor == 0 && bay == 0;
      // The door leaf is tested before its frame, which is one pixel larger at the sides and top,
      // so only that border is left for the frame.
      if (door) {
        if (bx >= 10 && bx < 22 && by >= 6)
          p.wall = {0.45f, 0.32f, 0.22f, 1.0f};
        else if (bx >= 9 && bx < 23 && by >= 5)
          p.wall = grey(0.97f);
      } else if (bx >= 9 && bx < 23 && by >= 6 && by < 24) {
        // The opening's outermost pixels and column 16 form the frame and its middle bar, leaving
        // glass in rows 7 to 22.
        if (bx == 9 || bx == 22 || by == 6 || by == 23 || bx == 16)
          p.wall = grey(0.97f);
        else
          glassAt(7, 23);
      } else if (bx >= 7 && bx < 25 && by >= 24 && by < 26) {
        p.wall = grey(0.72f);  // the sill
      } else if (by == kFloorTexels - 1) {
        p.wall = grey(0.8f + noise);
      }
      break;
    }
    case FacadeStyle::Shop: {
      p.wall = grey(0.9f + noise);
      if (floor == 0) {
        if (by < 6) {
          p.wall = grey(0.28f + noise * 0.5f);  // the sign band
        } else if (bx >= 3 && bx < 29 && by >= 8 && by < 31) {
          if (bx < 5 || bx >= 27 || by < 10)
            p.wall = grey(0.3f);
          else
            glassAt(10, 31);
        }
      } else if (bx >= 9 && bx < 23 && by >= 5 && by < 26) {
        if (bx < 11 || bx >= 21 || by < 7)
          p.wall = grey(0.98f);
        else
          glassAt(7, 26);
      } else if (by < 2) {
        p.wall = grey(0.74f);  // a moulding under each floor's windows above
      }
      break;
    }
    case FacadeStyle::Warehouse: {
      p.wall = grey(0.78f + ((bx / 2) % 2 == 0 ? 0.06f : 0.0f) + noise * 0.6f);
      // Doors fill every other ground floor bay. They are tested before the window strip, so above
      // a door the strip keeps rows 4 to 8 and the door takes row 9.
      if (floor == 0 && bay % 2 == 0 && bx >= 4 && bx < 28 && by >= 9) {
        p.wall = grey(by % 3 == 0 ? 0.5f : 0.62f);  // a roller door
      } else if (by >= 4 && by < 10 && bx >= 5 && bx < 27) {
        glassAt(4, 10);
        // Must follow glassAt, which replaces the wall colour. The pixel still counts as glass, so
        // it can light up at night.
        p.wall = glm::mix(p.wall, grey(0.55f), 0.5f);  // frosted
      }
      break;
    }
  }
  return p;
}

template <class Paint>
std::shared_ptr<Texture> paintFacade(int bays, int floors, Texture::Format format, bool mipmaps,
                                     Paint&& paint) {
  const int width = bays * kBayTexels;
  const int height = floors * kFloorTexels;
  auto texture = Texture::create(width, height, format, mipmaps);
  texture->paintLater(
      [width, height, floors, paint = std::forward<Paint>(paint)](Texture& texture) {
        for (int py = 0; py < height; ++py)
          for (int px = 0; px < width; ++px) {
            // Rows count from the top but floors from the ground: with 3 floors, row 0 is on floor
            // 2 and row 95 on floor 0.
            const int floor = floors - 1 - py / kFloorTexels;
            texture.setPixel(
                px, py, paint(px % kBayTexels, py % kFloorTexels, px / kBayTexels, floor, px, py));
          }
      });
  return texture;
}

using FacadeKey = std::tuple<int, int, int, int>;

}  // namespace

std::shared_ptr<Texture> streetTexture() {
  static const auto texture =
      painted(static_cast<int>(CityGrid::kStreetWidth * kRoadTexelsPerMetre),
              static_cast<int>(CityGrid::kBlockSize * kRoadTexelsPerMetre), kRoadTexelsPerMetre,
              streetPixel);
  return texture;
}

std::shared_ptr<Texture> junctionTexture() {
  static const auto texture =
      painted(static_cast<int>(CityGrid::kStreetWidth * kRoadTexelsPerMetre),
              static_cast<int>(CityGrid::kStreetWidth * kRoadTexelsPerMetre), kRoadTexelsPerMetre,
              [](float u, float v) { return asphalt(u, v, 23); });
  return texture;
}

std::shared_ptr<Texture> pavementTexture() {
  static const auto texture = paintedPixels(
      kBlockTexels, [](int x, int y) { return slabs(x, y, kBlockTexels, 13, 3, kSlab, 31); });
  return texture;
}

std::shared_ptr<Texture> plazaTexture() {
  static const auto texture = paintedPixels(kBlockTexels, [](int x, int y) {
    const float metre = CityGrid::kBlockSize / kBlockTexels;
    const float cx = (static_cast<float>(x) + 0.5f) * metre - CityGrid::kBlockSize * 0.5f;
    const float cy = (static_cast<float>(y) + 0.5f) * metre - CityGrid::kBlockSize * 0.5f;
    // The pavement's width in pixels, so the paved border matches the width used elsewhere in the
    // city's layout.
    const int edge = static_cast<int>(CityGrid::kPavementWidth / metre);
    if (x < edge || y < edge || x >= kBlockTexels - edge || y >= kBlockTexels - edge)
      return slabs(x, y, kBlockTexels, 13, 3, kSlab, 41);
    const float r = std::sqrt(cx * cx + cy * cy);
    const int ring = static_cast<int>(r / 1.5f);
    const float angle = std::atan2(cy, cx) * r;  // metres round the ring
    // Despite its name, angle is a length along the arc. Joints one pixel wide fall every 1.5 m
    // outwards and every 1.2 m around: a quarter turn at r = 6 is 9.42 m, just past the seventh
    // joint.
    if (std::fmod(r, 1.5f) < metre || std::fmod(std::abs(angle) + 0.01f, 1.2f) < metre)
      return grey(0.5f);
    const Color warm{0.74f, 0.68f, 0.6f, 1.0f};
    const Color cool{0.6f, 0.58f, 0.56f, 1.0f};
    const Color base = ring % 3 == 0 ? cool : warm;
    return shade(base, 0.93f + hash(x, y, 42) * 0.08f);
  });
  return texture;
}

std::shared_ptr<Texture> parkTexture() {
  static const auto texture = paintedPixels(kBlockTexels, [](int x, int y) {
    const float metre = CityGrid::kBlockSize / kBlockTexels;
    const float cx = (static_cast<float>(x) + 0.5f) * metre - CityGrid::kBlockSize * 0.5f;
    const float cy = (static_cast<float>(y) + 0.5f) * metre - CityGrid::kBlockSize * 0.5f;
    const int edge = static_cast<int>(CityGrid::kPavementWidth / metre);
    if (x < edge || y < edge || x >= kBlockTexels - edge || y >= kBlockTexels - edge)
      return slabs(x, y, kBlockTexels, 13, 3, kSlab, 51);
    const float r = std::sqrt(cx * cx + cy * cy);
    // The two straight paths and the ring are all 2.4 m wide; the ring covers radii from 11.8 to
    // 14.2 m.
    const bool path = std::abs(cx) < 1.2f || std::abs(cy) < 1.2f || std::abs(r - 13.0f) < 1.2f;
    if (path) return shade(kGravel, 0.92f + hash(x, y, 52) * 0.12f);
    return lawn(cx, cy, 53);
  });
  return texture;
}

std::shared_ptr<Texture> lotTexture(bool bays) {
  // The floor spans the block less a pavement on both sides, and half its depth, the area that
  // buildBlocks leaves open between its slabs.
  const int width = static_cast<int>((CityGrid::kBlockSize - 2.0f * CityGrid::kPavementWidth) *
                                     kLotTexelsPerMetre);
  const int height = static_cast<int>(CityGrid::kBlockSize * 0.5f * kLotTexelsPerMetre);
  if (bays) {
    static const auto parking = painted(width, height, kLotTexelsPerMetre, [](float u, float v) {
      const Color ground = asphalt(u * 2.0f, v * 2.0f, 61);
      const float depth = CityGrid::kBlockSize * 0.5f;
      const float across = u - (CityGrid::kBlockSize * 0.5f - CityGrid::kPavementWidth);
      // The bay lines: 15 separators 2.7 m apart, 5.5 m long from the back edge.
      const float separator = std::fmod(std::abs(across + 7.0f * 2.7f) + 0.07f, 2.7f);
      // The separators sit at 2.7 m steps from -18.9 to 18.9, which makes 14 bays. The extra 0.1 m
      // leaves room for the outer halves of the end lines, and abs in the line above gives the
      // leftmost one its outer half.
      const bool inBays = std::abs(across) < 7.0f * 2.7f + 0.1f;
      if (inBays && v > depth - 5.5f && v < depth - 0.3f && separator < 0.14f)
        return paintOver(ground, u, v, 61);
      // The line along the back that joins the separators, stopping 0.3 m short of the picture's
      // edge as they do.
      if (inBays && v > depth - 0.45f && v < depth - 0.3f) return paintOver(ground, u, v, 61);
      return ground;
    });
    return parking;
  }
  static const auto concrete = painted(width, height, kLotTexelsPerMetre, [](float u, float v) {
    // At 8 pixels a metre, 0.13 m takes in just one pixel centre, so joints are a single pixel
    // wide every 4 m.
    if (std::fmod(u, 4.0f) < 0.13f || std::fmod(v, 4.0f) < 0.13f) return shade(kConcrete, 0.78f);
    const float stain = valueNoise(u / 2.5f, v / 2.5f, 71);
    const float grain = hash(static_cast<int>(u * 8.0f), static_cast<int>(v * 8.0f), 72);
    float g = 0.95f + grain * 0.06f;
    if (stain > 0.72f) g *= 0.8f;
    return shade(kConcrete, g);
  });
  return concrete;
}

std::shared_ptr<Texture> grassTexture() {
  static const auto texture = paintedPixels(kGrassTexels, [](int x, int y) {
    // A pixel stands for 0.25 m, so a light and dark stripe pair takes 16 pixels and the picture
    // holds 16 whole pairs.
    return lawn(static_cast<float>(x) * 0.25f, static_cast<float>(y) * 0.25f, 81);
  });
  return texture;
}

std::shared_ptr<Texture> nightSkyTexture(bool overcast) {
  auto paint = [](bool overcast) {
    // Sampled without mipmaps, so no mipmaps are made.
    auto texture = Texture::create(kSkyWidth, kSkyHeight, Texture::Format::RGB24, false);
    texture->paintLater([overcast](Texture& texture) {
      for (int y = 0; y < kSkyHeight; ++y) {
        // Row 0 is at 89.6 degrees, and the horizon falls between rows 127 and 128, at 0.35 and
        // -0.35.
        const float elevation = 90.0f - (static_cast<float>(y) + 0.5f) / kSkyHeight * 180.0f;
        for (int x = 0; x < kSkyWidth; ++x) {
          Color c;
          // Taking everything at or below the horizon here also keeps the pow calls below from a
          // negative base, which would give NaN. The colour fades to its darkest over 8 degrees.
          if (elevation <= 0.0f) {
            c = glm::mix(shade(overcast ? kCloudBase : kNightHorizon, 0.6f), kBelowHorizon,
                         std::min(1.0f, -elevation / 8.0f));
          } else if (overcast) {
            const float t = std::pow(elevation / 90.0f, 0.6f);
            const float cloud =
                valueNoise(static_cast<float>(x) / 24.0f, static_cast<float>(y) / 10.0f, 101) -
                0.5f;
            c = shade(glm::mix(kCloudBase, kCloudTop, t), 1.0f + cloud * 0.25f);
          } else {
            // The power below 1 squeezes the pale band towards the horizon: at 9 degrees the blend
            // is already 35% of the way to the zenith colour.
            c = glm::mix(kNightHorizon, kNightZenith, std::pow(elevation / 90.0f, 0.45f));
            if (elevation > 6.0f && hash(x, y, 102) < kStarShare)
              c = grey(0.7f + 0.3f * hash(x, y, 103));
          }
          c.a = 1.0f;
          texture.setPixel(x, y, c);
        }
      }
    });
    return texture;
  };
  // Both skies are created on the first call, whichever is asked for.
  static const auto clear = paint(false);
  static const auto cloudy = paint(true);
  return overcast ? cloudy : clear;
}

std::shared_ptr<Texture> facadeTexture(FacadeStyle style, int bays, int floors) {
  static std::map<FacadeKey, std::shared_ptr<Texture>> made;
  // Clamped before the key is built, so 0 and 1 share an entry and the texture is never created
  // with no size.
  bays = std::max(bays, 1);
  floors = std::max(floors, 1);
  const FacadeKey key{static_cast<int>(style), bays, floors, -1};
  if (auto it = made.find(key); it != made.end()) return it->second;
  auto texture = paintFacade(bays, floors, Texture::Format::RGB24, true,
                             [=](int bx, int by, int bay, int floor, int px, int py) {
                               return facadePixel(style, bays, bx, by, bay, floor, px, py).wall;
                             });
  made.emplace(key, texture);
  return texture;
}

std::shared_ptr<Texture> nightFacadeTexture(FacadeStyle style, int bays, int floors, int variant) {
  static std::map<FacadeKey, std::shared_ptr<Texture>> made;
  bays = std::max(bays, 1);
  floors = std::max(floors, 1);
  // Wraps any number into the valid range, negatives included: 5 becomes 1, and -1 becomes 1
  // because the remainder is lifted before the second modulo.
  variant = ((variant % kNightVariants) + kNightVariants) % kNightVariants;
  const FacadeKey key{static_cast<int>(style), bays, floors, variant};
  if (auto it = made.find(key); it != made.end()) return it->second;
  const float share = litShare(style);
  auto texture = paintFacade(
      bays, floors, Texture::Format::RGB24, true,
      [=](int bx, int by, int bay, int floor, int px, int py) {
        const FacadePixel p = facadePixel(style, bays, bx, by, bay, floor, px, py);
        // What the night's ambient light would show of the face, under the surface's glow.
        const Color unlit = shade(p.wall, kNightAmbient / (kNightAmbient + kFacadeGlow));
        // The unlit factor is 0.12 / 1.12, about 0.107: multiplied by ambient and glow together,
        // it comes back to the wall's colour times the ambient alone. Walls, frames and doors stop
        // here.
        if (!p.glass) return unlit;
        // Offices light a floor in runs of two bays; shops light their whole ground floor.
        const int group = style == FacadeStyle::Office ? bay / 2 : bay;
        const bool shopFront = style == FacadeStyle::Shop && floor == 0;
        // Nothing about the position inside the bay goes into the hash, so a window is lit or dark
        // as a whole. Office bays 4 and 5 are both group 2 and switch together. The factor 7 keeps
        // the style numbers, 0 to 3, from overlapping between variants.
        const float pick = hash(group * 31 + floor, variant * 7 + static_cast<int>(style), 91);
        if (!shopFront && pick >= share) return unlit;
        // A second hash picks the lamp colour separately from whether it is lit: about 55% warm,
        // 30% pale and 15% screen light.
        const float tone = hash(group, floor * 13 + variant, 92);
        const Color light = tone < 0.55f ? kWarmLight : tone < 0.85f ? kPaleLight : kScreenLight;
        return shade(light, 0.85f + 0.15f * static_cast<float>(by) / kFloorTexels);
      });
  made.emplace(key, texture);
  return texture;
}

}  // namespace vondra::scenes
