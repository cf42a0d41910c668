#pragma once

#include <vector>

#include "platform/core/math.h"

namespace vondra::scenes {

// A junction of the city's street grid: north-south street `column`, east-west street `row`
// (0 .. CityGrid::kStreets - 1 each).
struct GridJunction {
  int column = 0;
  int row = 0;
};

// Which closed side street of a race gets which hazard behind its barrier.
enum class Closure { Barrier, Water, Pit };

// The shape of one race through the city: the junctions where it turns, start first, finish
// last; each leg runs straight along one street. A race never uses a junction twice.
struct RaceCourse {
  // Every junction the race passes, in order (the turns and those it drives straight through).
  std::vector<platform::Vec3> junctions;
  platform::Vec3 startLine{0.0f};
  platform::Vec3 finishLine{0.0f};
  float startHeading = 0.0f;
  float finishHeading = 0.0f;
  // Metres along the centre line from the start line to the finish line.
  float length = 0.0f;

  // A street that leaves a junction of the race but is not part of it: closed off.
  struct SideStreet {
    platform::Vec3 junction{0.0f};
    platform::Vec3 outwards{0.0f};  // unit, along the closed street away from the junction
  };
  std::vector<SideStreet> sideStreets;

  // The direction of leg `k` (from junction k to k + 1), unit.
  platform::Vec3 legDirection(std::size_t k) const;
  // The racing line `offset` metres to the right of the centre line: each turn's point and one
  // a little way out of it, then the point in the last junction where the race ends; the start
  // is not part of it.
  std::vector<platform::Vec3> line(float offset) const;
  // A place on the grid: `behind` metres behind the start line, `offset` metres to its right.
  platform::Vec3 gridPlace(float behind, float offset) const;
  // Metres along the centre line from the start line to the point nearest `position`.
  float progress(const platform::Vec3& position) const;
};

// The course through `turns` (at least two junctions on one street or more). A leg between
// junctions that share no street is not a street: the course then ends at the last good turn.
RaceCourse makeRaceCourse(const std::vector<GridJunction>& turns);

}  // namespace vondra::scenes
