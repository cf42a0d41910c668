// The buildings on the blocks: a few block plans, turned and painted differently block by block.

#include <cmath>
#include <map>
#include <vector>

#include "scenes/city/city_build.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

struct StyleLook {
  // Metres from one floor to the next; `building` multiplies it by the number of floors to get the
  // wall height, so 6 apartment floors make 18 m.
  float floorHeight;
  // The width in metres a bay aims for. The drawn bay is the wall's length shared by a whole
  // number of bays, so it comes out a little wider or narrower.
  float bayWidth;
  // One is picked by a hash modulo the list's size, so the list must not be empty. Changing its
  // length repaints existing buildings.
  std::vector<Color> paints;
  // Not used for apartments, whose roofs are a darker shade of their own paint.
  Color roof;
};

// The reference points into a table built on the first call and kept until the program ends, so
// callers may hold on to it. A style without an entry makes `at` throw, so a new style needs a row
// here.
const StyleLook& lookOf(FacadeStyle style) {
  static const std::map<FacadeStyle, StyleLook> looks{
      {FacadeStyle::Office,
       {3.4f,
        3.0f,
        {{0.72f, 0.76f, 0.8f, 1.0f},
         {0.56f, 0.64f, 0.72f, 1.0f},
         {0.84f, 0.82f, 0.76f, 1.0f},
         {0.62f, 0.66f, 0.64f, 1.0f}},
        {0.4f, 0.42f, 0.45f, 1.0f}}},
      {FacadeStyle::Apartment,
       {3.0f,
        3.5f,
        {{0.7f, 0.38f, 0.3f, 1.0f},
         {0.88f, 0.78f, 0.6f, 1.0f},
         {0.94f, 0.9f, 0.8f, 1.0f},
         {0.9f, 0.64f, 0.52f, 1.0f},
         {0.66f, 0.74f, 0.6f, 1.0f},
         {0.88f, 0.7f, 0.4f, 1.0f}},
        {0.45f, 0.36f, 0.32f, 1.0f}}},
      {FacadeStyle::Shop,
       {3.2f,
        4.0f,
        {{0.96f, 0.86f, 0.58f, 1.0f},
         {0.66f, 0.8f, 0.88f, 1.0f},
         {0.92f, 0.7f, 0.66f, 1.0f},
         {0.78f, 0.87f, 0.68f, 1.0f},
         {0.94f, 0.93f, 0.9f, 1.0f}},
        {0.82f, 0.8f, 0.78f, 1.0f}}},
      {FacadeStyle::Warehouse,
       {5.0f,
        6.0f,
        {{0.62f, 0.63f, 0.62f, 1.0f}, {0.6f, 0.46f, 0.38f, 1.0f}, {0.7f, 0.73f, 0.77f, 1.0f}},
        {0.5f, 0.5f, 0.5f, 1.0f}}},
  };
  return looks.at(style);
}

// Chosen by the building's variant modulo the number of colours; adding one changes the awnings of
// shops already standing.
const Color kAwnings[] = {{0.78f, 0.16f, 0.12f, 1.0f},
                          {0.14f, 0.46f, 0.3f, 1.0f},
                          {0.16f, 0.3f, 0.62f, 1.0f},
                          {0.88f, 0.56f, 0.1f, 1.0f}};
const Color kPlantRoom{0.7f, 0.7f, 0.72f, 1.0f};
const Color kWaterTank{0.52f, 0.46f, 0.4f, 1.0f};
// White leaves the grass picture in its own colours.
const Color kYard{1.0f, 1.0f, 1.0f, 1.0f};

using Style = FacadeStyle;

// A building of a plan, in block metres (x, z of its centre; width along x, depth along z).
struct Planned {
  float x;
  float z;
  // Sizes before the block is turned; an odd number of quarter turns swaps width and depth.
  float width;
  float depth;
  int floors;
  Style style;
};
// A lawn inside a block, and the trees on it.
struct Yard {
  float x;
  float z;
  float width;
  float depth;
};
// Everything here is measured from the block's centre before turning. A tree's `y` holds its z on
// the ground.
struct BlockPlan {
  std::vector<Planned> buildings;
  std::vector<Yard> yards;
  std::vector<platform::Vec2> trees;
};

// Building plans for whole blocks; each block takes one, turned by a quarter turn or more.
const std::vector<BlockPlan>& blockPlans() {
  // The footprints below stay within 21 m of the centre along both axes, so a plan covers the same
  // square whichever way it is turned. Keep to that when adding one, as nothing checks for
  // overlaps or overhang.
  static const std::vector<BlockPlan> plans{
      // Round a courtyard.
      {{{-12.0f, 12.0f, 18.0f, 18.0f, 6, Style::Apartment},
        {12.0f, 14.5f, 18.0f, 13.0f, 4, Style::Shop},
        {13.5f, -8.0f, 15.0f, 26.0f, 9, Style::Office},
        {-10.5f, -14.0f, 21.0f, 14.0f, 3, Style::Shop}},
       {{-7.5f, -2.0f, 24.0f, 8.0f}},
       {{-15.0f, -2.0f}, {-7.0f, -2.0f}, {1.0f, -2.0f}}},
      // Two towers.
      {{{-10.0f, 10.0f, 20.0f, 20.0f, 14, Style::Office},
        {11.0f, -11.0f, 18.0f, 18.0f, 10, Style::Office},
        {12.0f, 13.0f, 16.0f, 14.0f, 2, Style::Shop},
        {-12.0f, -13.0f, 18.0f, 14.0f, 5, Style::Apartment}},
       {},
       {{2.0f, 2.0f}, {-0.5f, -3.5f}}},
      // Rows of shops and flats with a garden between.
      {{{-14.0f, 15.0f, 14.0f, 12.0f, 3, Style::Shop},
        {0.0f, 15.0f, 14.0f, 12.0f, 4, Style::Shop},
        {14.0f, 15.0f, 14.0f, 12.0f, 2, Style::Shop},
        {-10.5f, -15.0f, 21.0f, 12.0f, 7, Style::Apartment},
        {10.5f, -15.0f, 21.0f, 12.0f, 5, Style::Apartment}},
       {{0.0f, 0.0f, 36.0f, 14.0f}},
       {{-13.0f, 0.0f}, {-4.0f, 2.0f}, {5.0f, -2.0f}, {13.0f, 1.0f}}},
      // A hall with flats and offices behind.
      {{{0.0f, 5.0f, 36.0f, 24.0f, 2, Style::Warehouse},
        {-13.0f, -14.5f, 16.0f, 13.0f, 4, Style::Apartment},
        {13.0f, -14.5f, 16.0f, 13.0f, 7, Style::Office}},
       {{0.0f, -14.5f, 8.0f, 11.0f}},
       {{0.0f, -11.5f}, {0.0f, -17.5f}}},
  };
  return plans;
}

// A lot's block keeps buildings on the half away from its lot (+z towards the lot).
const BlockPlan kLotBlockPlan{{{-12.0f, -14.5f, 18.0f, 13.0f, 3, Style::Shop},
                               {9.0f, -14.5f, 24.0f, 13.0f, 5, Style::Apartment}},
                              {},
                              {}};

// ---- Building ----

int bays(float width, float bayWidth) {
  // Rounds to the nearest whole bay, halves upwards: an 18 m shop wall with 4 m bays gives 4.5 and
  // so 5 bays. At least one, so that a narrow wall still has a facade.
  return std::max(1, static_cast<int>(std::lround(width / bayWidth)));
}

// Hashes three numbers into one that looks random but is the same on every run, so the city never
// changes between starts. Unsigned arithmetic lets the products wrap without undefined behaviour.
std::uint32_t mix(int a, int b, int c) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^
                    static_cast<std::uint32_t>(b) * 19349663u ^
                    static_cast<std::uint32_t>(c) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// The face of a building nearest the edge of its block.
Vec3 frontOf(const Vec3& offset, float width, float depth) {
  // The distance from each side of the footprint to the block's edge on that side. For a building
  // 18 m square at (-12, 12), the -x and +z gaps are both half the block less 21 m, the other two
  // half the block plus 3 m.
  const float half = CityGrid::kBlockSize * 0.5f;
  const float gaps[4] = {half - (offset.x + width * 0.5f), half + (offset.x - width * 0.5f),
                         half - (offset.z + depth * 0.5f), half + (offset.z - depth * 0.5f)};
  const Vec3 sides[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  int nearest = 0;
  // The strict comparison keeps the earlier side on a tie, so a corner building equally near two
  // streets takes x before z; the one at (-12, 12) faces -x.
  for (int i = 1; i < 4; ++i)
    if (gaps[i] < gaps[nearest]) nearest = i;
  return sides[nearest];
}

void planOnBlock(CityBuild& city, GameObject& parent, const CityBlock& block, const BlockPlan& plan,
                 int turns) {
  // Buildings, lawns and trees stand on the raised block rather than at road level.
  const float top = CityGrid::kKerbHeight;
  int index = 0;
  for (const Planned& planned : plan.buildings) {
    const Vec3 foot = turned(block.centre, planned.x, planned.z, turns) + Vec3(0.0f, top, 0.0f);
    // The buildings themselves are not rotated: their positions turn, and an odd turn swaps width
    // and depth instead. `turns` must not be negative, since -1 % 2 is -1 in C++ and the swap
    // would be missed.
    const bool across = turns % 2 == 1;
    const float width = across ? planned.depth : planned.width;
    const float depth = across ? planned.width : planned.depth;
    const StyleLook& look = lookOf(planned.style);
    // The index sets apart the buildings of one block, which share a column and row. The low bits
    // choose the paint and the bits from the eighth up the variant, so the two vary separately;
    // the shift also keeps the variant within a positive int.
    const std::uint32_t pick = mix(block.column, block.row, index++);
    BuildingPlan made{width,
                      depth,
                      planned.floors,
                      planned.style,
                      look.paints[pick % look.paints.size()],
                      static_cast<int>(pick >> 8)};
    // The front is worked out from the turned position and sizes, so it is already a direction in
    // the city and needs no turning of its own.
    building(city, parent, foot, made, frontOf(foot - block.centre, width, depth));
  }
  // The lawns of a block share one material.
  auto grass = picturedSurface("yard", grassTexture(), kYard);
  for (const Yard& yard : plan.yards) {
    const bool across = turns % 2 == 1;
    // Lifted 5 mm above kerb height so that the lawn does not lie in the same plane as the block's
    // top and flicker against it.
    piece(city, parent, "Yard", Shape::Plane,
          {across ? yard.depth : yard.width, 1.0f, across ? yard.width : yard.depth},
          turned(block.centre, yard.x, yard.z, turns) + Vec3(0.0f, top + 0.005f, 0.0f), grass);
  }
  // Starts from the block's place in the grid, so neighbouring blocks begin with different trees,
  // and then steps through the sizes and leaf colours.
  int variant = block.column + block.row;
  for (const platform::Vec2& spot : plan.trees)
    tree(city, parent, turned(block.centre, spot.x, spot.y, turns) + Vec3(0.0f, top, 0.0f),
         variant++);
}

}  // namespace

GameObject& building(CityBuild& city, GameObject& parent, const Vec3& foot,
                     const BuildingPlan& plan, const Vec3& front) {
  // Nothing from the look is copied into the plan, so callers give just the style and a paint.
  const StyleLook& look = lookOf(plan.style);
  const float height = static_cast<float>(plan.floors) * look.floorHeight;
  const float w = plan.width;
  const float d = plan.depth;
  GameObject& root = city.scene.createObject("Building", &parent);
  root.transform().localPosition = foot;
  // One box covers the walls from foot to roof. A caller that covers a whole row with a single
  // solid turns this off.
  if (plan.solid) solid(root, {w, height, d}, {0.0f, height * 0.5f, 0.0f});

  // Two boxes, each showing its own facade on the faces that stand out of the other: a face
  // shows a whole picture, and the sides and the front have their own numbers of bays.
  const int baysAlongX = bays(w, look.bayWidth);
  // Named for the direction in which the bays are counted, so this is the number on the walls that
  // face +x and -x.
  const int baysAlongZ = bays(d, look.bayWidth);
  const Vec3 middle{0.0f, height * 0.5f, 0.0f};
  // Each box is 4 cm shorter in one direction, which leaves its other pair of faces 2 cm in front
  // of the second box. Without the gap both pictures would lie in one plane and flicker.
  constexpr float kInset = 0.04f;
  auto walls = [&](int faceBays) {
    auto day = facadeTexture(plan.style, faceBays, plan.floors);
    auto facade = picturedSurface("facade", day, plan.paint);
    // Keeps the day and night pictures beside the material, so that the look can swap them later.
    // A building adds two entries, one for each pair of walls.
    city.facades.push_back(
        {facade, day, nightFacadeTexture(plan.style, faceBays, plan.floors, plan.variant)});
    return facade;
  };
  // Its visible faces look along x and run along z, hence the bays counted along z.
  piece(city, root, "WallsX", Shape::Box, {w, height, d - kInset}, middle, walls(baysAlongZ));
  piece(city, root, "WallsZ", Shape::Box, {w - kInset, height, d}, middle, walls(baysAlongX));
  const Color roof =
      plan.style == FacadeStyle::Apartment
          ? Color(plan.paint.r * 0.7f, plan.paint.g * 0.7f, plan.paint.b * 0.7f, 1.0f)
          : look.roof;
  constexpr float kParapet = 0.45f;
  // The slab overhangs the walls by 15 cm all round and its underside rests on their top.
  piece(city, root, "Roof", Shape::Box, {w + 0.3f, kParapet, d + 0.3f},
        {0.0f, height + kParapet * 0.5f, 0.0f}, surface("roof", roof));

  // The top of the roof slab; what stands on the roof is raised from here by half its own height.
  const float onRoof = height + kParapet;
  switch (plan.style) {
    case FacadeStyle::Office:
      piece(city, root, "PlantRoom", Shape::Box, {w * 0.35f, 2.6f, d * 0.35f},
            {w * 0.15f, onRoof + 1.3f, -d * 0.12f}, surface("plant room", kPlantRoom));
      break;
    case FacadeStyle::Apartment:
      piece(city, root, "WaterTank", Shape::Cylinder, {2.2f, 2.0f, 2.2f},
            {-w * 0.25f, onRoof + 1.0f, d * 0.2f}, surface("water tank", kWaterTank));
      break;
    case FacadeStyle::Shop: {
      // An awning over the shop windows on the street side.
      const bool alongX = std::abs(front.x) > 0.5f;
      const float length = (alongX ? d : w) * 0.85f;
      constexpr float kReach = 1.6f;
      // Places the awning's inner edge against the wall. With w = 18 and a front of +x the centre
      // is at 9.8, so it reaches from 9 to 10.6 m. The unused axis has a zero front and stays
      // centred.
      const Vec3 centre =
          Vec3(front.x * (w * 0.5f + kReach * 0.5f), 2.75f, front.z * (d * 0.5f + kReach * 0.5f));
      // The cast to an unsigned type keeps the index in range even for a negative variant.
      const Color awning = kAwnings[static_cast<std::size_t>(plan.variant) % std::size(kAwnings)];
      piece(city, root, "Awning", Shape::Box,
            alongX ? Vec3(kReach, 0.16f, length) : Vec3(length, 0.16f, kReach), centre,
            surface("awning", awning));
      break;
    }
    case FacadeStyle::Warehouse:
      for (float side : {-1.0f, 1.0f})
        piece(city, root, "Vent", Shape::Cylinder, {0.9f, 1.0f, 0.9f},
              {side * w * 0.25f, onRoof + 0.5f, 0.0f}, surface("vent", kPlantRoom));
      break;
  }

  return root;
}

// Plaza and park blocks get no buildings here. The layout decides everything else, so the same
// layout gives the same buildings.
void buildBuildings(CityBuild& city) {
  GameObject& buildings = city.group("Buildings");
  const auto& plans = blockPlans();
  for (const CityBlock& block : cityLayout().blocks) {
    if (block.use == CityBlock::Use::Buildings) {
      // Mixes column and row so that the plans do not run in plain stripes: block (2, 1) gives 6 +
      // 5 + 2 = 13, and with four plans that is plan 1.
      const auto plan =
          static_cast<std::size_t>(block.column * 3 + block.row * 5 + block.column * block.row) %
          plans.size();
      // The number of turns follows a different sum from the plan, so blocks sharing a plan often
      // face different ways. Block (2, 1) gets 17 turns, the same as one.
      planOnBlock(city, buildings, block, plans[plan], block.column * 7 + block.row * 3);
    } else if (block.use == CityBlock::Use::Lot) {
      for (const CityLot& lot : cityLayout().lots) {
        // A block does not record its lot, so the lot is found by distance: its centre is a
        // quarter of a block from the centre of its own block.
        if (glm::length(lot.centre - block.centre) > CityGrid::kBlockSize * 0.5f) continue;
        // The plan's +z goes to the lot: turned by the lot's heading plus a half turn.
        const int turns = static_cast<int>(std::lround(lot.heading / 90.0f)) + 2;
        // A lot that opens east has heading 270, which gives 3 + 2 = 5 turns, the same as one
        // clockwise. The plan's +z then points east to the lot and the buildings stand on the west
        // half.
        planOnBlock(city, buildings, block, kLotBlockPlan, turns);
      }
    }
  }
}

}  // namespace vondra::scenes::city_build
