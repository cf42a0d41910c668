// The plaza (a fountain, benches, planters and lamps) and the park (lawn, paths, a pond, trees,
// benches, lamps and a railing with a gate on each side).

#include <cmath>

#include "scenes/city/city_build.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----
// Block metres from the middle of the block; y is up from the block's top.

const Color kStone{0.78f, 0.76f, 0.72f, 1.0f};
const Color kWater{0.22f, 0.42f, 0.58f, 1.0f};
const Color kSpray{0.8f, 0.88f, 0.95f, 1.0f};
const Color kSoil{0.3f, 0.22f, 0.15f, 1.0f};

constexpr float kBasinHeight = 0.6f;
constexpr int kBenchesRound = 8;
// Outside the fountain's 4.5 m radius by 4 m, and inside the ring of lamps at 11 m.
constexpr float kBenchRing = 8.5f;
const Vec2 kPlanters[] = {{15.0f, 15.0f}, {-15.0f, 15.0f}, {15.0f, -15.0f}, {-15.0f, -15.0f}};
const Vec2 kPlazaLamps[] = {{11.0f, 0.0f}, {-11.0f, 0.0f}, {0.0f, 11.0f}, {0.0f, -11.0f}};

// The rim is 0.8 m wider than the water, so it reaches 4.4 m from this point. Keep trees, lamps
// and benches farther out than that; the nearest tree, at (-18.5, 19), is about 7.4 m away.
const Vec2 kPond{-13.5f, 13.5f};
constexpr float kPondDiameter = 8.0f;
const Vec2 kParkTrees[] = {{5.0f, 5.0f},    {-5.0f, -6.0f},  {6.0f, -5.0f},  {-5.0f, 6.0f},
                           {16.0f, 8.0f},   {8.0f, 17.0f},   {17.0f, -9.0f}, {9.0f, -17.0f},
                           {-17.0f, -8.0f}, {-8.0f, -17.0f}, {17.0f, 17.0f}, {-17.0f, 2.0f},
                           {2.0f, -18.0f},  {-18.5f, 19.0f}};
struct Seat {
  Vec2 at;
  float heading;
};
// The three corner benches face the middle of the park; the last two face across the north-south
// centre line. The north-west corner has none: at (-10.6, 10.6) a bench would be only 4.1 m from
// the pond's centre, on its rim.
const Seat kParkBenches[] = {{{10.6f, 10.6f}, 225.0f},
                             {{10.6f, -10.6f}, 315.0f},
                             {{-10.6f, -10.6f}, 45.0f},
                             {{2.2f, 6.0f}, 270.0f},
                             {{-2.2f, -6.0f}, 90.0f}};
const Vec2 kParkLamps[] = {{8.1f, 8.1f}, {-8.1f, 8.1f}, {8.1f, -8.1f}, {-8.1f, -8.1f}};
// Half a block (24 m) less the 3 m pavement is 21 m, so this leaves 0.3 m. It does not follow
// kBlockSize or kPavementWidth by itself.
constexpr float kRailingInset = 20.7f;  // from the middle, just inside the pavement
constexpr float kGateHalfWidth = 2.0f;

// Turns block metres into city coordinates: p.y becomes z, and the kerb height lifts the point
// from road level to the block's top.
Vec3 at(const Vec3& centre, const Vec2& p, float up = 0.0f) {
  return centre + Vec3(p.x, CityGrid::kKerbHeight + up, p.y);
}

}  // namespace

// Without a plaza block it returns before making the group, so nothing is added. Positions from
// at() are the city's own, so the "Plaza" group has to stay at the city's origin.
void buildPlaza(CityBuild& city) {
  const CityBlock* block = nullptr;
  for (const CityBlock& b : cityLayout().blocks)
    if (b.use == CityBlock::Use::Plaza) block = &b;
  if (block == nullptr) return;
  GameObject& plaza = city.group("Plaza");
  const Vec3 centre = block->centre;
  auto stone = surface("plaza stone", kStone);
  auto water = surface("fountain water", kWater);

  GameObject& fountain = city.scene.createObject("Fountain", &plaza);
  fountain.transform().localPosition = at(centre, {0.0f, 0.0f});
  // The prism takes the same radius and height as the drawn basin below; change them together, or
  // the two shapes part.
  prism(fountain, CityLayout::kFountainRadius, kBasinHeight, 12);
  const float basin = CityLayout::kFountainRadius * 2.0f;
  piece(city, fountain, "Basin", Shape::Cylinder, {basin, kBasinHeight, basin},
        {0.0f, kBasinHeight * 0.5f, 0.0f}, stone);
  piece(city, fountain, "Water", Shape::Cylinder, {basin - 0.7f, 0.06f, basin - 0.7f},
        {0.0f, kBasinHeight - 0.1f, 0.0f}, water, false);
  // From here each part starts inside the one below, so no gap shows: the column spans 0.3 to 2.1
  // m, the bowl starts at 1.975, the spout at 2.15 and the spray at 2.8.
  piece(city, fountain, "Column", Shape::Cylinder, {0.9f, 1.8f, 0.9f}, {0.0f, 1.2f, 0.0f}, stone);
  piece(city, fountain, "Bowl", Shape::Cylinder, {2.8f, 0.25f, 2.8f}, {0.0f, 2.1f, 0.0f}, stone);
  piece(city, fountain, "Spout", Shape::Cylinder, {0.3f, 0.9f, 0.3f}, {0.0f, 2.6f, 0.0f}, stone);
  piece(city, fountain, "Spray", Shape::Sphere, {0.9f, 0.7f, 0.9f}, {0.0f, 3.15f, 0.0f},
        surface("spray", kSpray), false);

  for (int i = 0; i < kBenchesRound; ++i) {
    // The half step of 22.5 degrees keeps the benches off the lamps on the axes and the planters
    // on the diagonals. The angle runs from +z like a heading: bench 0 stands at about (3.25,
    // 7.85).
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
    const Vec2 p{std::sin(a) * kBenchRing, std::cos(a) * kBenchRing};
    // Facing the fountain.
    bench(city, plaza, at(centre, p), headingOf(-Vec3(p.x, 0.0f, p.y)));
  }
  auto soil = surface("soil", kSoil);
  int variant = 2;
  for (const Vec2& p : kPlanters) {
    // Lifted by half its 0.6 m height, the box rests on the block's top; the tree below starts at
    // 0.6, the box's upper face.
    GameObject& planter =
        piece(city, plaza, "Planter", Shape::Box, {3.4f, 0.6f, 3.4f}, at(centre, p, 0.3f), stone);
    solid(planter, {3.4f, 0.6f, 3.4f}, Vec3(0.0f));
    // Centred on the box's upper face, the 0.04 m slab shows 0.02 m above the stone.
    piece(city, planter, "Soil", Shape::Box, {3.0f, 0.04f, 3.0f}, {0.0f, 0.3f, 0.0f}, soil, false);
    tree(city, plaza, at(centre, p, 0.6f), variant++);
  }
  for (const Vec2& p : kPlazaLamps) globeLamp(city, plaza, at(centre, p));
}

// Like buildPlaza, adds nothing when the layout has no such block; if several had this use, the
// last would be taken.
void buildPark(CityBuild& city) {
  const CityBlock* block = nullptr;
  for (const CityBlock& b : cityLayout().blocks)
    if (b.use == CityBlock::Use::Park) block = &b;
  if (block == nullptr) return;
  GameObject& park = city.group("Park");
  const Vec3 centre = block->centre;

  GameObject& pond = piece(city, park, "PondRim", Shape::Cylinder,
                           {kPondDiameter + 0.8f, 0.1f, kPondDiameter + 0.8f},
                           at(centre, kPond, 0.05f), surface("pond rim", kStone), false);
  // Placed relative to the rim's centre: the water's top is at 0.06 m and the rim's at 0.05, so
  // the water shows just above it.
  piece(city, pond, "Water", Shape::Cylinder, {kPondDiameter, 0.04f, kPondDiameter},
        {0.0f, 0.04f, 0.0f}, surface("pond water", kWater), false);

  int variant = 5;
  for (const Vec2& p : kParkTrees) tree(city, park, at(centre, p), variant++);
  for (const Seat& seat : kParkBenches) bench(city, park, at(centre, seat.at), seat.heading);
  for (const Vec2& p : kParkLamps) globeLamp(city, park, at(centre, p));

  // The railing, with a gate where each path leaves the park.
  const float e = kRailingInset;
  const float g = kGateHalfWidth;
  // Two runs a side, each 18.7 m long (20.7 - 2), leave a 4 m gap centred on the axis. Runs of
  // neighbouring sides share their corner points, which closes the corners.
  const Vec2 runs[][2] = {{{-e, -e}, {-g, -e}}, {{g, -e}, {e, -e}},   {{-e, e}, {-g, e}},
                          {{g, e}, {e, e}},     {{-e, -e}, {-e, -g}}, {{-e, g}, {-e, e}},
                          {{e, -e}, {e, -g}},   {{e, g}, {e, e}}};
  for (const auto& run : runs) fence(city, park, at(centre, run[0]), at(centre, run[1]));
}

}  // namespace vondra::scenes::city_build
