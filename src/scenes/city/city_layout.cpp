/*
 * Works out where everything in the city goes and answers questions about it. The first call to
 * `cityLayout` builds all the tables, and later calls return the same unchanging result. The grid
 * of junctions, streets and blocks comes first, then the reserved blocks are given their uses, and
 * after that parked cars, free spots and bays are placed by looking up streets and a lot by name,
 * so that order matters. Positions are in metres with the city centred on the origin; headings are
 * in degrees, 0 along +z and 90 along +x.
 */
#include "scenes/city/city_layout.h"

#include <cmath>

namespace vondra::scenes {

using platform::Vec3;

namespace {

// ---- Content a designer may change ----

enum class Side { North, East, South, West };

// The blocks that are not buildings; a lot takes the half of its block towards `front`.
struct ReservedBlock {
  // Column and row count from 0 and must lie inside the grid, as they index the blocks without a
  // check.
  int column;
  int row;
  CityBlock::Use use;
  // Null for the plaza and the park. A lot must have one, because it is copied into a string.
  const char* lot;  // the lot's name
  // Read for lots alone.
  Side front;       // the street the lot opens onto
};
// The layout has room for one plaza and one park, so a second entry of either would replace the
// first. The name "ParkingLot" is looked up again when the bays are laid out.
const ReservedBlock kReservedBlocks[] = {
    {2, 2, CityBlock::Use::Plaza, nullptr, Side::South},
    {3, 3, CityBlock::Use::Park, nullptr, Side::South},
    {0, 2, CityBlock::Use::Lot, "WashLot", Side::East},
    {3, 1, CityBlock::Use::Lot, "FuelLot", Side::South},
    {4, 3, CityBlock::Use::Lot, "TireLot", Side::West},
    {1, 4, CityBlock::Use::Lot, "ParkingLot", Side::South},
};

// A kerbside place: on street `street`, on its right (+1) or left (-1) side as it runs, in
// slot 0 .. 5 counted from its start.
struct KerbSlot {
  // Must match a name made by `streetName`, such as "NS3-1".
  const char* street;
  // Multiplies the distance from the centre line, so it has to be exactly 1 or -1.
  int side;
  // Slot 0 is 9 m from the start and slot 5 is 39 m.
  int slot;
};
constexpr float kFirstSlot = 9.0f;  // metres from the street's start: clear of the crossing
constexpr float kSlotPitch = 6.0f;

// Where the city's own cars are parked.
const KerbSlot kParkedCars[] = {
    {"NS3-1", 1, 3},  {"NS3-1", 1, 5},  {"NS3-1", -1, 1}, {"NS3-2", 1, 0},  {"NS3-2", 1, 2},
    {"NS2-2", -1, 2}, {"NS2-2", -1, 3}, {"NS0-1", 1, 2},  {"NS1-3", -1, 0}, {"NS1-3", -1, 4},
    {"NS4-1", 1, 1},  {"NS4-1", 1, 2},  {"NS5-2", -1, 3}, {"NS2-0", 1, 4},  {"NS4-4", -1, 0},
    {"EW2-3", 1, 1},  {"EW2-3", 1, 4},  {"EW2-1", -1, 2}, {"EW3-2", 1, 0},  {"EW3-2", 1, 5},
    {"EW0-2", -1, 3}, {"EW4-3", 1, 2},  {"EW5-1", 1, 1},  {"EW1-0", -1, 4}, {"EW3-4", -1, 1},
    {"EW3-4", -1, 2},
};

// Free kerbside spots for level content.
const KerbSlot kFreeSpots[] = {
    {"NS3-1", 1, 1},  {"NS2-1", -1, 3}, {"NS1-1", 1, 2}, {"NS4-2", -1, 1}, {"NS4-2", -1, 4},
    {"NS0-3", 1, 3},  {"NS5-3", -1, 2}, {"NS2-3", 1, 4}, {"EW1-2", 1, 3},  {"EW2-2", 1, 2},
    {"EW2-2", 1, 3},  {"EW3-1", -1, 4}, {"EW3-3", 1, 3}, {"EW4-2", -1, 1}, {"EW0-3", 1, 2},
    {"EW5-3", -1, 0}, {"EW2-4", -1, 4},
};

// The ParkingLot's bays along its back edge.
constexpr int kBays = 14;
// The 14 bays together take 37.8 m of the lot's width.
constexpr float kBayWidth = 2.7f;
constexpr float kBayDepth = 5.5f;

// ---- Building the tables ----

Vec3 outwards(Side side) {
  switch (side) {
    case Side::North:
      return {0.0f, 0.0f, 1.0f};
    case Side::East:
      return {1.0f, 0.0f, 0.0f};
    case Side::South:
      return {0.0f, 0.0f, -1.0f};
    case Side::West:
      return {-1.0f, 0.0f, 0.0f};
  }
  // Reached just for a value outside the enum.
  return {0.0f, 0.0f, 1.0f};
}

// The first number is the street and the second is the stretch along it, counted in blocks:
// "NS3-1" is the part of north-south street 3 beside row 1.
std::string streetName(bool northSouth, int street, int between) {
  return (northSouth ? "NS" : "EW") + std::to_string(street) + "-" + std::to_string(between);
}

// The street a block's side faces.
std::string streetAlong(int column, int row, Side side) {
  // Street n runs along the south or west side of block n, so the north and east sides belong to
  // street n + 1. The east side of block (0, 2) is on "NS1-2".
  switch (side) {
    case Side::North:
      return streetName(false, row + 1, column);
    case Side::South:
      return streetName(false, row, column);
    case Side::East:
      return streetName(true, column + 1, row);
    case Side::West:
      return streetName(true, column, row);
  }
  return {};
}

CityPlace kerbPlace(const CityLayout& layout, const KerbSlot& slot, const std::string& name) {
  const CityStreet* street = layout.street(slot.street);
  // An unknown street gives a place at the city's origin instead of stopping the build.
  if (street == nullptr) return {name, Vec3(0.0f), 0.0f};
  const float along = kFirstSlot + kSlotPitch * static_cast<float>(slot.slot);
  // Along the street from its start, then sideways to the parking strip. "NS3-1", side -1, slot 1
  // is 15 m along and west of the centre line, and faces 180.
  const Vec3 position =
      street->from + street->direction() * along +
      street->right() * (static_cast<float>(slot.side) * CityGrid::kParkingOffset);
  // Parked with the traffic of its side.
  const float heading =
      slot.side > 0 ? street->heading : std::fmod(street->heading + 180.0f, 360.0f);
  return {name, position, heading};
}

CityLayout makeLayout() {
  CityLayout layout;
  // Streets stop at the edge of a junction, half a street's width from its centre, so streets and
  // junctions do not overlap.
  const float junctionHalf = CityGrid::kStreetWidth * 0.5f;
  for (int i = 0; i < CityGrid::kStreets; ++i)
    for (int j = 0; j < CityGrid::kStreets; ++j)
      layout.junctions.push_back({"J" + std::to_string(i) + std::to_string(j),
                                  {streetCentre(i), 0.0f, streetCentre(j)},
                                  0.0f});
  // These run towards +z, from junction j to j + 1 on street i.
  for (int i = 0; i < CityGrid::kStreets; ++i)
    for (int j = 0; j < CityGrid::kBlocks; ++j) {
      const float x = streetCentre(i);
      layout.streets.push_back({streetName(true, i, j),
                                {x, 0.0f, streetCentre(j) + junctionHalf},
                                {x, 0.0f, streetCentre(j + 1) - junctionHalf},
                                0.0f});
    }
  // These run towards +x. The street number is still the outer loop, so the name takes j first and
  // i second.
  for (int j = 0; j < CityGrid::kStreets; ++j)
    for (int i = 0; i < CityGrid::kBlocks; ++i) {
      const float z = streetCentre(j);
      layout.streets.push_back({streetName(false, j, i),
                                {streetCentre(i) + junctionHalf, 0.0f, z},
                                {streetCentre(i + 1) - junctionHalf, 0.0f, z},
                                90.0f});
    }

  // Column by column, which puts a block at column * kBlocks + row. The reserved blocks below and
  // `CityLayout::block` rely on this order.
  for (int i = 0; i < CityGrid::kBlocks; ++i)
    for (int j = 0; j < CityGrid::kBlocks; ++j)
      layout.blocks.push_back(
          {i, j, CityBlock::Use::Buildings, {blockCentre(i), 0.0f, blockCentre(j)}});

  // A lot reaches from the middle of its block to the edge on the street side, and leaves the
  // pavement free at both ends.
  const float lotDepth = CityGrid::kBlockSize * 0.5f;
  const float lotWidth = CityGrid::kBlockSize - 2.0f * CityGrid::kPavementWidth;
  for (const ReservedBlock& reserved : kReservedBlocks) {
    // A reference, so that the use is changed in the table itself; no blocks are added from here
    // on, so it stays valid.
    CityBlock& block =
        layout.blocks[static_cast<std::size_t>(reserved.column * CityGrid::kBlocks + reserved.row)];
    block.use = reserved.use;
    if (reserved.use == CityBlock::Use::Plaza) {
      const float open = CityGrid::kBlockSize - 2.0f * CityGrid::kPavementWidth;
      // The entrance given here is replaced after the loop, once the plaza's size is known.
      layout.plaza = {"Plaza",      block.centre + Vec3(0.0f, CityGrid::kKerbHeight, 0.0f),
                      {open, open}, 0.0f,
                      block.centre, {}};
    } else if (reserved.use == CityBlock::Use::Park) {
      layout.park = {"Park", block.centre + Vec3(0.0f, CityGrid::kKerbHeight, 0.0f), 0.0f};
    } else if (reserved.use == CityBlock::Use::Lot) {
      const Vec3 front = outwards(reserved.front);
      CityLot lot;
      lot.name = reserved.lot;
      lot.centre = block.centre + front * (lotDepth * 0.5f);
      lot.size = {lotWidth, lotDepth};
      // Faces from the street into the lot, the way a car drives in: a lot that opens east has
      // heading 270.
      lot.heading = headingOf(-front);
      // The middle of the front edge, which is also the edge of the block.
      lot.entrance = lot.centre + front * (lotDepth * 0.5f);
      lot.street = streetAlong(reserved.column, reserved.row, reserved.front);
      layout.lots.push_back(lot);
    }
  }
  // The plaza is entered from its south side.
  layout.plaza.entrance = layout.plaza.centre - Vec3(0.0f, 0.0f, layout.plaza.size.y * 0.5f);

  // Names count from 1 in table order, so inserting a row renames the places after it.
  int n = 0;
  for (const KerbSlot& slot : kParkedCars)
    layout.parkedCars.push_back(kerbPlace(layout, slot, "Parked" + std::to_string(++n)));
  n = 0;
  for (const KerbSlot& slot : kFreeSpots)
    layout.parkingSpots.push_back(kerbPlace(layout, slot, "Spot" + std::to_string(++n)));

  // The lots must be in the layout by now. Without this one there are simply no bays.
  if (const CityLot* lot = layout.lot("ParkingLot")) {
    const float turn = glm::radians(lot->heading);
    // Points from the street towards the back of the lot; `across` is to the right of it.
    const Vec3 in{std::sin(turn), 0.0f, std::cos(turn)};
    const Vec3 across{in.z, 0.0f, -in.x};
    for (int b = 0; b < kBays; ++b) {
      // Centres the row on the lot: bay 0 is at -6.5 * 2.7 = -17.55 m and bay 13 at +17.55 m.
      const float offset = (static_cast<float>(b) - (kBays - 1) * 0.5f) * kBayWidth;
      // Half a bay's depth in from the back edge, so that the bays end exactly on it, facing away
      // from the street.
      layout.parkingBays.push_back(
          {"Bay" + std::to_string(b + 1),
           lot->centre + in * (lot->size.y * 0.5f - kBayDepth * 0.5f) + across * offset,
           lot->heading});
    }
  }
  return layout;
}

}  // namespace

// Centred so that street 0 lies as far below zero as street kBlocks lies above it.
float streetCentre(int index) {
  return (static_cast<float>(index) - CityGrid::kBlocks * 0.5f) * CityGrid::kPitch;
}

// Halfway between the street of the same number and the next one.
float blockCentre(int index) {
  return streetCentre(index) + CityGrid::kPitch * 0.5f;
}

// `atan2` takes x first here, which puts 0 on +z and makes angles grow towards +x. West (-1, 0, 0)
// gives -90 and so 270. Height is ignored, and a zero vector gives 0.
float headingOf(const Vec3& direction) {
  const float degrees = glm::degrees(std::atan2(direction.x, direction.z));
  return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// A street of no length counts as running towards +z, which avoids dividing by zero.
Vec3 CityStreet::direction() const {
  const Vec3 d = to - from;
  const float l = glm::length(d);
  return l > 0.0f ? d / l : Vec3(0.0f, 0.0f, 1.0f);
}

// A quarter turn clockwise seen from above: +z gives +x, and +x gives -z. It is a unit vector as
// long as the street is level.
Vec3 CityStreet::right() const {
  const Vec3 d = direction();
  return {d.z, 0.0f, -d.x};
}

float CityStreet::length() const {
  return glm::length(to - from);
}

// Traffic keeps to the right, so the lane running backwards is on the left of the street's
// direction. `along` is measured from the start in both lanes and is not limited to the street's
// length.
Vec3 CityStreet::lanePoint(float along, bool forward) const {
  return from + direction() * along +
         right() * (forward ? CityGrid::kLaneOffset : -CityGrid::kLaneOffset);
}

// Measures the point along the lot's own axes, `size.x` across and `size.y` in depth. Both axes
// are level, so height does not count. A positive margin widens the lot on all four sides, and
// points on the edge are inside.
bool CityLot::contains(const Vec3& point, float margin) const {
  const float turn = glm::radians(heading);
  const Vec3 in{std::sin(turn), 0.0f, std::cos(turn)};
  const Vec3 across{in.z, 0.0f, -in.x};
  const Vec3 offset = point - centre;
  return std::abs(glm::dot(offset, across)) <= size.x * 0.5f + margin &&
         std::abs(glm::dot(offset, in)) <= size.y * 0.5f + margin;
}

// This and the two lookups below search by exact name and return null when nothing matches. The
// pointer leads into the layout's own table and is valid as long as that layout is.
const CityPlace* CityLayout::junction(std::string_view name) const {
  for (const CityPlace& place : junctions)
    if (place.name == name) return &place;
  return nullptr;
}

const CityStreet* CityLayout::street(std::string_view name) const {
  for (const CityStreet& s : streets)
    if (s.name == name) return &s;
  return nullptr;
}

const CityLot* CityLayout::lot(std::string_view name) const {
  for (const CityLot& l : lots)
    if (l.name == name) return &l;
  return nullptr;
}

const CityBlock* CityLayout::block(int column, int row) const {
  if (column < 0 || row < 0 || column >= CityGrid::kBlocks || row >= CityGrid::kBlocks)
    return nullptr;
  // The same column-first order in which the blocks were added.
  return &blocks[static_cast<std::size_t>(column * CityGrid::kBlocks + row)];
}

// Built on first use, which C++ guarantees happens once even with several threads, and kept until
// the program ends, so pointers into it may be stored.
const CityLayout& cityLayout() {
  static const CityLayout layout = makeLayout();
  return layout;
}

}  // namespace vondra::scenes
