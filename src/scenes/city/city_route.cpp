#include "scenes/city/city_route.h"

#include <cmath>

#include "scenes/city/city_layout.h"

namespace vondra::scenes {

namespace {
// How far from a junction's centre the lane points lie: clear of the crossing street, so the
// turn is made in the junction and the car is straight again at the next point.
constexpr float kLeaveDistance = 10.0f;
constexpr float kEnterDistance = 8.0f;

bool onGrid(const Junction& j) {
  return j.ns >= 0 && j.ns < CityGrid::kStreets && j.ew >= 0 && j.ew < CityGrid::kStreets;
}

platform::Vec3 centreOf(const Junction& j) {
  return {streetCentre(j.ns), 0.0f, streetCentre(j.ew)};
}
}  // namespace

std::vector<LanePoint> laneRoute(const std::vector<Junction>& junctions) {
  std::vector<LanePoint> route;
  for (std::size_t i = 1; i < junctions.size(); ++i) {
    const Junction& from = junctions[i - 1];
    const Junction& to = junctions[i];
    const bool sameStreet = (from.ns == to.ns) != (from.ew == to.ew);
    if (!onGrid(from) || !onGrid(to) || !sameStreet) break;
    const platform::Vec3 a = centreOf(from);
    const platform::Vec3 b = centreOf(to);
    platform::Vec3 along = b - a;
    const float length = std::abs(along.x) + std::abs(along.z);
    along /= length;
    // Traffic keeps to the right: the lane's centre lies to the right of the centre line.
    const platform::Vec3 right{along.z, 0.0f, -along.x};
    const platform::Vec3 lane = right * CityGrid::kLaneOffset;
    const float heading = headingOf(along);
    route.push_back({a + along * kLeaveDistance + lane, heading});
    route.push_back({b - along * kEnterDistance + lane, heading});
  }
  return route;
}

}  // namespace vondra::scenes
