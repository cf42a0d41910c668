// The city's named places, as level content reads them: a closed grid of streets, kerbside
// places in the parking strips facing the traffic, lots on their blocks opening onto their
// streets, bays inside the parking lot.

#include "scenes/city/city_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace vondra::scenes {
namespace {

using platform::Vec3;

const CityLayout& layout() {
  return cityLayout();
}

// The street whose stretch holds `point` (between its ends, within its width), and where.
struct OnStreet {
  const CityStreet* street = nullptr;
  float along = 0.0f;
  float across = 0.0f;  // + to the right of the street's direction
};
OnStreet streetUnder(const Vec3& point) {
  for (const CityStreet& street : layout().streets) {
    const Vec3 offset = point - street.from;
    const float along = glm::dot(offset, street.direction());
    const float across = glm::dot(offset, street.right());
    if (along >= 0.0f && along <= street.length() &&
        std::abs(across) <= CityGrid::kStreetWidth * 0.5f)
      return {&street, along, across};
  }
  return {};
}

float angleBetween(float a, float b) {
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

TEST(CityLayout, AGridOfStreetsBetweenJunctionsEachOneBlockLong) {
  constexpr int n = CityGrid::kStreets;
  EXPECT_EQ(layout().junctions.size(), static_cast<std::size_t>(n * n));
  EXPECT_EQ(layout().streets.size(), static_cast<std::size_t>(2 * n * CityGrid::kBlocks));
  EXPECT_EQ(layout().blocks.size(),
            static_cast<std::size_t>(CityGrid::kBlocks * CityGrid::kBlocks));
  std::set<std::string> names;
  for (const CityStreet& street : layout().streets) {
    names.insert(street.name);
    EXPECT_NEAR(street.length(), CityGrid::kBlockSize, 1e-3f) << street.name;
    EXPECT_NEAR(angleBetween(headingOf(street.direction()), street.heading), 0.0f, 1e-3f)
        << street.name;
    // Both ends at the edge of a junction.
    for (const Vec3& end : {street.from, street.to}) {
      bool atJunction = false;
      for (const CityPlace& junction : layout().junctions)
        atJunction = atJunction || std::abs(glm::length(end - junction.position) -
                                            CityGrid::kStreetWidth * 0.5f) < 1e-3f;
      EXPECT_TRUE(atJunction) << street.name;
    }
  }
  EXPECT_EQ(names.size(), layout().streets.size());  // every name once
  const CityStreet* ns = layout().street("NS3-1");
  ASSERT_NE(ns, nullptr);
  EXPECT_EQ(ns->from, Vec3(streetCentre(3), 0.0f, streetCentre(1) + CityGrid::kStreetWidth * 0.5f));
  EXPECT_FLOAT_EQ(ns->heading, 0.0f);
  ASSERT_NE(layout().junction("J32"), nullptr);
  EXPECT_EQ(layout().junction("J32")->position, Vec3(streetCentre(3), 0.0f, streetCentre(2)));
}

TEST(CityLayout, LanesKeepToTheRight) {
  const CityStreet* north = layout().street("NS2-2");
  const CityStreet* east = layout().street("EW3-1");
  ASSERT_NE(north, nullptr);
  ASSERT_NE(east, nullptr);
  // Northbound traffic drives east of the centre line, southbound west of it.
  EXPECT_NEAR(north->lanePoint(10.0f).x - north->from.x, CityGrid::kLaneOffset, 1e-4f);
  EXPECT_NEAR(north->lanePoint(10.0f, false).x - north->from.x, -CityGrid::kLaneOffset, 1e-4f);
  // Eastbound traffic drives south of it.
  EXPECT_NEAR(east->lanePoint(10.0f).z - east->from.z, -CityGrid::kLaneOffset, 1e-4f);
  EXPECT_NEAR(east->lanePoint(10.0f).x - east->from.x, 10.0f, 1e-4f);
}

TEST(CityLayout, KerbsidePlacesStandInAParkingStripFacingItsTraffic) {
  std::vector<const CityPlace*> places;
  for (const CityPlace& p : layout().parkingSpots) places.push_back(&p);
  for (const CityPlace& p : layout().parkedCars) places.push_back(&p);
  ASSERT_GE(layout().parkingSpots.size(), 10u);
  ASSERT_GE(layout().parkedCars.size(), 10u);
  for (const CityPlace* place : places) {
    const OnStreet on = streetUnder(place->position);
    ASSERT_NE(on.street, nullptr) << place->name;
    EXPECT_NEAR(std::abs(on.across), CityGrid::kParkingOffset, 1e-3f) << place->name;
    // A whole car length clear of the crossings at the street's ends.
    EXPECT_GT(on.along, 6.0f) << place->name;
    EXPECT_LT(on.along, on.street->length() - 6.0f) << place->name;
    const float traffic = on.across > 0.0f ? on.street->heading : on.street->heading + 180.0f;
    EXPECT_NEAR(angleBetween(place->heading, traffic), 0.0f, 1e-3f) << place->name;
    EXPECT_FLOAT_EQ(place->position.y, 0.0f) << place->name;
  }
  // No two places share a spot.
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j)
      EXPECT_GT(glm::length(places[i]->position - places[j]->position), 5.0f)
          << places[i]->name << " and " << places[j]->name;
}

TEST(CityLayout, LotsLieOnTheirBlocksAndOpenOntoTheirStreets) {
  for (const char* name : {"WashLot", "FuelLot", "TireLot", "ParkingLot"}) {
    const CityLot* lot = layout().lot(name);
    ASSERT_NE(lot, nullptr) << name;
    // Off every street, inside its block.
    EXPECT_EQ(streetUnder(lot->centre).street, nullptr) << name;
    bool onABlock = false;
    for (const CityBlock& block : layout().blocks)
      if (block.use == CityBlock::Use::Lot &&
          std::abs(lot->centre.x - block.centre.x) <= CityGrid::kBlockSize * 0.5f &&
          std::abs(lot->centre.z - block.centre.z) <= CityGrid::kBlockSize * 0.5f)
        onABlock = true;
    EXPECT_TRUE(onABlock) << name;
    EXPECT_GE(lot->size.x, 30.0f) << name;
    EXPECT_GE(lot->size.y, 20.0f) << name;
    // Its entrance is on the kerb of its street, and a car there faces into the lot.
    const CityStreet* street = layout().street(lot->street);
    ASSERT_NE(street, nullptr) << name;
    const float across = glm::dot(lot->entrance - street->from, street->right());
    EXPECT_NEAR(std::abs(across), CityGrid::kStreetWidth * 0.5f, 1e-3f) << name;
    const float turn = glm::radians(lot->heading);
    EXPECT_TRUE(lot->contains(lot->entrance + Vec3(std::sin(turn), 0.0f, std::cos(turn)) * 2.0f))
        << name;
    EXPECT_FALSE(lot->contains(lot->entrance - Vec3(std::sin(turn), 0.0f, std::cos(turn)) * 2.0f))
        << name;
  }
  const CityLot* parking = layout().lot("ParkingLot");
  ASSERT_NE(parking, nullptr);
  ASSERT_GE(layout().parkingBays.size(), 10u);
  for (const CityPlace& bay : layout().parkingBays) {
    EXPECT_TRUE(parking->contains(bay.position, -1.0f)) << bay.name;
    EXPECT_FLOAT_EQ(bay.heading, parking->heading) << bay.name;
  }
}

TEST(CityLayout, ThePlazaAndTheParkHaveBlocksOfTheirOwn) {
  const CityLayout& city = layout();
  int plazas = 0;
  int parks = 0;
  for (const CityBlock& block : city.blocks) {
    if (block.use == CityBlock::Use::Plaza) {
      ++plazas;
      EXPECT_FLOAT_EQ(city.plaza.centre.x, block.centre.x);
      EXPECT_FLOAT_EQ(city.plaza.centre.z, block.centre.z);
    }
    if (block.use == CityBlock::Use::Park) {
      ++parks;
      EXPECT_FLOAT_EQ(city.park.position.x, block.centre.x);
      EXPECT_FLOAT_EQ(city.park.position.z, block.centre.z);
    }
  }
  EXPECT_EQ(plazas, 1);
  EXPECT_EQ(parks, 1);
  EXPECT_FLOAT_EQ(city.plaza.centre.y, CityGrid::kKerbHeight);  // on its block's top
}

}  // namespace
}  // namespace vondra::scenes
