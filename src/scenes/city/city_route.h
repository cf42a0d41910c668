#pragma once

#include <vector>

#include "platform/core/math.h"

namespace vondra::scenes {

// A junction of the street grid: where north-south street `ns` crosses east-west street `ew`
// (street indices 0 .. CityGrid::kStreets - 1, see city_layout.h).
struct Junction {
  int ns = 0;
  int ew = 0;
};

// A point of a drive through the city and the way the car faces there.
struct LanePoint {
  platform::Vec3 position{0.0f};
  float heading = 0.0f;
};

// The lane points of a drive from junction to junction keeping right: for each street driven, one
// just past the junction it leaves and one just short of the junction it enters, so a driver
// aiming at them turns at the junctions and keeps its lane between them. Consecutive junctions
// lie on one street (the same `ns` or the same `ew`); a pair that does not, or a junction off the
// grid, ends the route there.
std::vector<LanePoint> laneRoute(const std::vector<Junction>& junctions);

}  // namespace vondra::scenes
