#include "scenes/race/race_course.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "scenes/city/city_layout.h"

namespace vondra::scenes {

using platform::Vec3;

namespace {

// The start line this far into the first leg, and the finish line this far before the end.
constexpr float kStartAlong = 30.0f;
constexpr float kFinishBefore = 25.0f;
// The race ends this far before the centre of the last junction.
constexpr float kEndBefore = 2.0f;
// The line's point after each turn, this far along the new leg.
constexpr float kTurnExit = 9.0f;

Vec3 junctionAt(int column, int row) {
  return {streetCentre(column), 0.0f, streetCentre(row)};
}

Vec3 rightOf(const Vec3& direction) {
  return {direction.z, 0.0f, -direction.x};
}

bool onGrid(int column, int row) {
  return column >= 0 && row >= 0 && column < CityGrid::kStreets && row < CityGrid::kStreets;
}

}  // namespace

Vec3 RaceCourse::legDirection(std::size_t k) const {
  if (k + 1 >= junctions.size()) return {0.0f, 0.0f, 1.0f};
  return glm::normalize(junctions[k + 1] - junctions[k]);
}

std::vector<Vec3> RaceCourse::line(float offset) const {
  std::vector<Vec3> points;
  if (junctions.size() < 2) return points;
  for (std::size_t k = 1; k + 1 < junctions.size(); ++k) {
    const Vec3 in = legDirection(k - 1);
    const Vec3 out = legDirection(k);
    if (glm::dot(in, out) > 0.99f) continue;
    // The mitre of the two offset legs, then a point a little way out of the turn that pulls
    // the car back onto its lane before it runs wide.
    const Vec3 mitre =
        junctions[k] + (rightOf(in) + rightOf(out)) * (offset / (1.0f + glm::dot(in, out)));
    points.push_back(mitre);
    points.push_back(mitre + out * kTurnExit);
  }
  const Vec3 last = legDirection(junctions.size() - 2);
  points.push_back(junctions.back() - last * kEndBefore + rightOf(last) * offset);
  return points;
}

Vec3 RaceCourse::gridPlace(float behind, float offset) const {
  const Vec3 forward = legDirection(0);
  return startLine - forward * behind + rightOf(forward) * offset;
}

float RaceCourse::progress(const Vec3& position) const {
  // Along the centre line from the first junction, then less the start line's distance.
  float best = 0.0f;
  float bestGap = 1e30f;
  float along = 0.0f;
  for (std::size_t k = 0; k + 1 < junctions.size(); ++k) {
    const Vec3 a = junctions[k];
    const Vec3 b = junctions[k + 1];
    const float legLength = glm::length(b - a);
    Vec3 flat = position - a;
    flat.y = 0.0f;
    const float t = std::clamp(glm::dot(flat, legDirection(k)), 0.0f, legLength);
    Vec3 gap = a + legDirection(k) * t - position;
    gap.y = 0.0f;
    if (glm::length(gap) < bestGap) {
      bestGap = glm::length(gap);
      best = along + t;
    }
    along += legLength;
  }
  return best - kStartAlong;
}

RaceCourse makeRaceCourse(const std::vector<GridJunction>& turns) {
  RaceCourse course;
  std::vector<GridJunction> path;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const GridJunction to = turns[i];
    if (!onGrid(to.column, to.row)) break;
    if (path.empty()) {
      path.push_back(to);
      continue;
    }
    const GridJunction from = path.back();
    if ((from.column != to.column) == (from.row != to.row)) break;  // not one street
    const int stepColumn = (to.column > from.column) - (to.column < from.column);
    const int stepRow = (to.row > from.row) - (to.row < from.row);
    for (GridJunction at = from; at.column != to.column || at.row != to.row;) {
      at.column += stepColumn;
      at.row += stepRow;
      path.push_back(at);
    }
  }
  for (const GridJunction& j : path) course.junctions.push_back(junctionAt(j.column, j.row));
  if (course.junctions.size() < 2) return course;

  const Vec3 first = course.legDirection(0);
  const Vec3 last = course.legDirection(course.junctions.size() - 2);
  course.startLine = course.junctions.front() + first * kStartAlong;
  course.finishLine = course.junctions.back() - last * kFinishBefore;
  course.startHeading = headingOf(first);
  course.finishHeading = headingOf(last);
  for (std::size_t k = 0; k + 1 < course.junctions.size(); ++k)
    course.length += glm::length(course.junctions[k + 1] - course.junctions[k]);
  course.length -= kStartAlong + kFinishBefore;

  // Every street out of a junction of the race that the race does not take is closed.
  const int steps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (std::size_t k = 0; k < path.size(); ++k) {
    for (const auto& step : steps) {
      const GridJunction next{path[k].column + step[0], path[k].row + step[1]};
      if (!onGrid(next.column, next.row)) continue;
      const auto same = [&](std::size_t i) {
        return path[i].column == next.column && path[i].row == next.row;
      };
      if ((k > 0 && same(k - 1)) || (k + 1 < path.size() && same(k + 1))) continue;
      course.sideStreets.push_back({course.junctions[k], Vec3{static_cast<float>(step[0]), 0.0f,
                                                              static_cast<float>(step[1])}});
    }
  }
  return course;
}

}  // namespace vondra::scenes
