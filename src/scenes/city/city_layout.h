#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace vondra::scenes {

// The city every level is placed in, as plain data: its street grid and the named places level
// content puts things at.
//
// Coordinates are the city's own, in metres, with the city's root at the origin: x to the right
// (east), y up, z forward (north). The road surface and the ground are at y = 0; the blocks
// between the streets stand `kKerbHeight` higher, on kerbs a car can drive over. Headings are
// turns about y in degrees, as `Transform::setLocalEulerAngles({0, heading, 0})` takes them: a
// car at heading 0 faces +z, at 90 it faces +x, at 180 -z and at 270 -x.
//
// The grid: `kStreets` streets run north-south (along z) at x = streetCentre(i) and as many run
// east-west (along x) at z = streetCentre(j), the outer ones forming a ring road; between them
// lie kBlocks x kBlocks blocks, block (i, j) centred on (blockCentre(i), 0, blockCentre(j)) and
// bounded by the streets i, i + 1 and j, j + 1. A street is a lane each way on either side of a
// dashed centre line, with a parking strip along each kerb; traffic keeps to the right.
struct CityGrid {
  static constexpr int kBlocks = 5;
  static constexpr int kStreets = kBlocks + 1;
  static constexpr float kStreetWidth = 12.0f;  // kerb to kerb
  static constexpr float kBlockSize = 48.0f;    // kerb to kerb
  static constexpr float kPitch = kStreetWidth + kBlockSize;
  static constexpr float kLaneWidth = 3.5f;
  static constexpr float kLaneOffset = kLaneWidth * 0.5f;  // a lane's centre from the centre line
  static constexpr float kParkingOffset = 4.75f;  // a kerbside car's centre from the centre line
  static constexpr float kPavementWidth = 3.0f;
  static constexpr float kKerbHeight = 0.12f;
  // The drivable city ends at the ring road's outer kerbs, |x| and |z| up to this; buildings
  // stand round it.
  static constexpr float kHalfExtent = kBlocks * 0.5f * kPitch + kStreetWidth * 0.5f;
};

// The centre line of street `index` (0 .. kStreets - 1): x of a north-south street, z of an
// east-west one.
float streetCentre(int index);
// The centre of block `index` (0 .. kBlocks - 1) along x or z.
float blockCentre(int index);
// The heading of a direction on the ground (0 for +z, 90 for +x).
float headingOf(const platform::Vec3& direction);

// A named point with the way a car there faces.
struct CityPlace {
  std::string name;
  platform::Vec3 position{0.0f};
  float heading = 0.0f;
};

// A straight street between two junctions: its centre line runs from `from` to `to` (the edges
// of the junctions at its ends), which `heading` faces. "NS<i>-<j>" is north-south street i
// between east-west streets j and j + 1 (heading 0); "EW<j>-<i>" is east-west street j between
// north-south streets i and i + 1 (heading 90).
struct CityStreet {
  std::string name;
  platform::Vec3 from{0.0f};
  platform::Vec3 to{0.0f};
  float heading = 0.0f;

  platform::Vec3 direction() const;  // unit, from `from` to `to`
  platform::Vec3 right() const;      // unit, to the right of `direction`
  float length() const;
  // The centre of the lane that drives from `from` to `to` (or, with `forward` false, the one
  // that drives back), `along` metres from `from`.
  platform::Vec3 lanePoint(float along, bool forward = true) const;
};

// An open lot at road level beside a street, for a station or parking bays. A car enters it at
// `entrance` (the middle of its kerbside edge) facing `heading`; `size` is its width across
// that heading and its depth along it.
struct CityLot {
  std::string name;
  platform::Vec3 centre{0.0f};
  platform::Vec2 size{0.0f};
  float heading = 0.0f;
  platform::Vec3 entrance{0.0f};
  std::string street;  // the street it opens onto

  bool contains(const platform::Vec3& point, float margin = 0.0f) const;
};

// What stands on a block.
struct CityBlock {
  enum class Use { Buildings, Plaza, Park, Lot };
  int column = 0;  // along x
  int row = 0;     // along z
  Use use = Use::Buildings;
  platform::Vec3 centre{0.0f};
};

struct CityLayout {
  std::vector<CityPlace> junctions;     // "J<i><j>": where streets i and j cross
  std::vector<CityStreet> streets;      // every straight street between two junctions
  std::vector<CityBlock> blocks;        // column by column
  std::vector<CityPlace> parkingSpots;  // free kerbside spots: a car's centre, facing the traffic
  std::vector<CityPlace> parkedCars;    // where the city's own parked cars stand
  // "WashLot", "FuelLot", "TireLot" and "ParkingLot" (with bays), each on a block of its own.
  std::vector<CityLot> lots;
  std::vector<CityPlace> parkingBays;  // the ParkingLot's painted bays, nose in
  CityLot plaza;                       // paved, a fountain of `kFountainRadius` at its centre
  CityPlace park;                      // the park's centre, on its lawn
  static constexpr float kFountainRadius = 4.5f;

  const CityPlace* junction(std::string_view name) const;
  const CityStreet* street(std::string_view name) const;
  const CityLot* lot(std::string_view name) const;
  const CityBlock* block(int column, int row) const;
};

const CityLayout& cityLayout();

}  // namespace vondra::scenes
