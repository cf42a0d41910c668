// A drive from junction to junction: its points keep to the right-hand lane of the street
// driven and face along it, and a route that leaves the grid or jumps streets stops there.

#include "scenes/city/city_route.h"

#include <gtest/gtest.h>

#include "scenes/city/city_layout.h"

namespace vondra::scenes {
namespace {

TEST(CityRoute, KeepsRightAndFacesAlongEachStreet) {
  // North up NS1 from EW1 to EW2, then east along EW2 to NS2.
  const auto route = laneRoute({{1, 1}, {1, 2}, {2, 2}});
  ASSERT_EQ(route.size(), 4u);
  const float ns1 = streetCentre(1);
  const float ew2 = streetCentre(2);
  // Northbound: east of the centre line, between the junctions.
  for (int i : {0, 1}) {
    EXPECT_FLOAT_EQ(route[i].position.x, ns1 + CityGrid::kLaneOffset);
    EXPECT_FLOAT_EQ(route[i].heading, 0.0f);
  }
  EXPECT_LT(route[0].position.z, route[1].position.z);
  EXPECT_GT(route[0].position.z, streetCentre(1));
  EXPECT_LT(route[1].position.z, ew2);
  // Eastbound: south of the centre line.
  for (int i : {2, 3}) {
    EXPECT_FLOAT_EQ(route[i].position.z, ew2 - CityGrid::kLaneOffset);
    EXPECT_FLOAT_EQ(route[i].heading, 90.0f);
  }
  EXPECT_GT(route[2].position.x, ns1);
  EXPECT_LT(route[3].position.x, streetCentre(2));
}

TEST(CityRoute, WestAndSouthboundLanesAreTheOtherSide) {
  const auto route = laneRoute({{2, 3}, {2, 2}, {1, 2}});
  ASSERT_EQ(route.size(), 4u);
  EXPECT_FLOAT_EQ(route[0].position.x, streetCentre(2) - CityGrid::kLaneOffset);
  EXPECT_FLOAT_EQ(route[0].heading, 180.0f);
  EXPECT_FLOAT_EQ(route[2].position.z, streetCentre(2) + CityGrid::kLaneOffset);
  EXPECT_FLOAT_EQ(route[2].heading, 270.0f);
}

TEST(CityRoute, StopsWhereTheNextJunctionIsNotOnTheSameStreetOrOffTheGrid) {
  struct Case {
    const char* name;
    std::vector<Junction> junctions;
    std::size_t points;
  };
  const Case cases[] = {
      {"diagonal", {{1, 1}, {1, 2}, {2, 3}}, 2},
      {"same junction twice", {{1, 1}, {1, 1}}, 0},
      {"off the grid", {{1, 1}, {1, CityGrid::kStreets}}, 0},
      {"one junction", {{1, 1}}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(laneRoute(c.junctions).size(), c.points) << c.name;
}

}  // namespace
}  // namespace vondra::scenes
