// The ground, the streets and junctions, and the raised blocks between them.

#include <cmath>

#include "scenes/city/city_build.h"
#include "scenes/city/city_textures.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

constexpr float kGroundSize = 2400.0f;
// The solid ground is only as big as the city and the row round it: rays (a wheel's too) test
// a huge box less surely.
constexpr float kSolidGroundSize = 420.0f;
// The land round the city shows a little under the road, so the two never flicker.
constexpr float kGroundDrop = 0.06f;
// A kerb's solid slopes up over this much of the pavement.
constexpr float kKerbRamp = 0.35f;

// The land round the city, darker than a lawn, and the wooded hills that close the view.
const Color kLand{0.5f, 0.55f, 0.42f, 1.0f};
const Color kHillGreen{0.26f, 0.38f, 0.2f, 1.0f};
// A ring of them round the city, overlapping.
constexpr int kHills = 16;
constexpr float kHillDistance = 640.0f;
const Vec3 kHillSizes[] = {{420.0f, 110.0f, 170.0f},
                           {380.0f, 150.0f, 190.0f},
                           {440.0f, 90.0f, 160.0f},
                           {400.0f, 130.0f, 180.0f}};

// How much rain darkens each surface.
constexpr float kWetRoad = 0.45f;
constexpr float kWetPaving = 0.35f;
constexpr float kWetGrass = 0.25f;

// ---- Building ----

void slab(CityBuild& city, GameObject& parent, const char* name, const Vec3& centre, float sizeX,
          float sizeZ, const std::shared_ptr<platform::Material>& top) {
  GameObject& object = piece(city, parent, name, Shape::Box, {sizeX, CityGrid::kKerbHeight, sizeZ},
                             centre + Vec3(0.0f, CityGrid::kKerbHeight * 0.5f, 0.0f), top, false);
  rampedSlab(object, sizeX, sizeZ, CityGrid::kKerbHeight, kKerbRamp);
}

const CityLot* lotOn(const CityBlock& block) {
  for (const CityLot& lot : cityLayout().lots)
    if (glm::length(lot.centre - block.centre) < CityGrid::kBlockSize * 0.5f) return &lot;
  return nullptr;
}

}  // namespace

void buildGround(CityBuild& city) {
  GameObject& ground = city.group("Ground");
  solid(ground, {kSolidGroundSize, 1.0f, kSolidGroundSize}, {0.0f, -0.5f, 0.0f});
  auto grass = wettable(city, picturedSurface("city grass", grassTexture(), kLand), kWetGrass);
  piece(city, ground, "Land", Shape::Plane, {kGroundSize, 1.0f, kGroundSize},
        {0.0f, -kGroundDrop, 0.0f}, grass);
  // Half sunk, so only their tops show, well outside the city.
  auto woods = wettable(city, surface("hills", kHillGreen), kWetGrass);
  for (int i = 0; i < kHills; ++i) {
    const float bearing = 360.0f * static_cast<float>(i) / kHills;
    const float a = glm::radians(bearing);
    const float distance = kHillDistance + static_cast<float>(i % 3) * 40.0f;
    GameObject& h = piece(city, ground, "Hill", Shape::Sphere,
                          kHillSizes[static_cast<std::size_t>(i) % std::size(kHillSizes)],
                          {std::sin(a) * distance, 0.0f, std::cos(a) * distance}, woods, false);
    // Broadside to the city.
    h.transform().setLocalEulerAngles({0.0f, bearing, 0.0f});
  }
}

void buildStreets(CityBuild& city) {
  GameObject& streets = city.group("Streets");
  auto road = wettable(city, picturedSurface("street", streetTexture()), kWetRoad);
  auto crossing = wettable(city, picturedSurface("junction", junctionTexture()), kWetRoad);
  for (const CityStreet& street : cityLayout().streets) {
    GameObject& plane = piece(city, streets, street.name, Shape::Plane,
                              {CityGrid::kStreetWidth, 1.0f, street.length()},
                              (street.from + street.to) * 0.5f, road);
    plane.transform().setLocalEulerAngles({0.0f, street.heading, 0.0f});
  }
  for (const CityPlace& junction : cityLayout().junctions)
    piece(city, streets, junction.name, Shape::Plane,
          {CityGrid::kStreetWidth, 1.0f, CityGrid::kStreetWidth}, junction.position, crossing);
}

void buildBlocks(CityBuild& city) {
  GameObject& blocks = city.group("Blocks");
  auto paving = wettable(city, picturedSurface("pavement", pavementTexture()), kWetPaving);
  auto plaza = wettable(city, picturedSurface("plaza paving", plazaTexture()), kWetPaving);
  auto park = wettable(city, picturedSurface("park lawn", parkTexture()), kWetGrass);
  const float size = CityGrid::kBlockSize;
  for (const CityBlock& block : cityLayout().blocks) {
    switch (block.use) {
      case CityBlock::Use::Buildings:
        slab(city, blocks, "Block", block.centre, size, size, paving);
        break;
      case CityBlock::Use::Plaza:
        slab(city, blocks, "PlazaFloor", block.centre, size, size, plaza);
        break;
      case CityBlock::Use::Park:
        slab(city, blocks, "ParkLawn", block.centre, size, size, park);
        break;
      case CityBlock::Use::Lot: {
        const CityLot* lot = lotOn(block);
        if (lot == nullptr) break;
        // The back half keeps its pavement and buildings; the lot's sides keep theirs.
        const float turn = glm::radians(lot->heading);
        const Vec3 in{std::sin(turn), 0.0f, std::cos(turn)};
        const Vec3 across{in.z, 0.0f, -in.x};
        const bool alongX = std::abs(in.x) > 0.5f;
        const float half = size * 0.5f;
        slab(city, blocks, "Block", block.centre + in * (half * 0.5f), alongX ? half : size,
             alongX ? size : half, paving);
        for (float side : {-1.0f, 1.0f}) {
          const Vec3 centre =
              lot->centre + across * (side * (half - CityGrid::kPavementWidth * 0.5f));
          slab(city, blocks, "LotSide", centre, alongX ? half : CityGrid::kPavementWidth,
               alongX ? CityGrid::kPavementWidth : half, paving);
        }
        break;
      }
    }
  }
  // The pavement round the outside of the ring road.
  const float ring = CityGrid::kHalfExtent + kOuterPavement * 0.5f;
  const float span = 2.0f * (CityGrid::kHalfExtent + kOuterPavement);
  const float inner = 2.0f * CityGrid::kHalfExtent;
  slab(city, blocks, "OuterNorth", {0.0f, 0.0f, ring}, span, kOuterPavement, paving);
  slab(city, blocks, "OuterSouth", {0.0f, 0.0f, -ring}, span, kOuterPavement, paving);
  slab(city, blocks, "OuterEast", {ring, 0.0f, 0.0f}, kOuterPavement, inner, paving);
  slab(city, blocks, "OuterWest", {-ring, 0.0f, 0.0f}, kOuterPavement, inner, paving);
}

}  // namespace vondra::scenes::city_build
