/*
 * Measures a line of points by horizontal distance from its start and gives the place, direction
 * and heading at a distance; project() goes the other way, from a position to a distance. The
 * constructor's running sums never fall, which the binary search in segmentAt() relies on.
 */
#include "scenes/stunt/stunt_path.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace vondra::scenes {

using platform::Vec3;

namespace {
Vec3 flat(Vec3 v) {
  v.y = 0.0f;
  return v;
}
}  // namespace

StuntPath::StuntPath(std::vector<Vec3> points) : points_(std::move(points)) {
  float s = 0.0f;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) s += glm::length(flat(points_[i] - points_[i - 1]));
    along_.push_back(s);
  }
}

std::size_t StuntPath::segmentAt(float s) const {
  if (points_.size() < 2) return 0;
  const auto upper = std::upper_bound(along_.begin(), along_.end(), s);
  const std::size_t i = static_cast<std::size_t>(std::distance(along_.begin(), upper));
  // Clamping keeps out-of-range distances on the end segments. With sums 0, 16 and 56, s = 16
  // starts segment 1 and s = 60 stays in it.
  return std::clamp<std::size_t>(i, 1, points_.size() - 1) - 1;
}

Vec3 StuntPath::pointAt(float s) const {
  if (points_.empty()) return Vec3{0.0f};
  if (points_.size() == 1) return points_.front();
  const std::size_t i = segmentAt(s);
  const float span = along_[i + 1] - along_[i];
  const float t = span > 1e-4f ? std::clamp((s - along_[i]) / span, 0.0f, 1.0f) : 0.0f;
  return points_[i] + (points_[i + 1] - points_[i]) * t;
}

Vec3 StuntPath::directionAt(float s) const {
  if (points_.size() < 2) return Vec3{0.0f, 0.0f, 1.0f};
  const std::size_t i = segmentAt(s);
  const Vec3 d = flat(points_[i + 1] - points_[i]);
  return glm::length(d) > 1e-4f ? glm::normalize(d) : Vec3{0.0f, 0.0f, 1.0f};
}

Vec3 StuntPath::rightAt(float s) const {
  const Vec3 d = directionAt(s);
  return Vec3{d.z, 0.0f, -d.x};
}

float StuntPath::headingAt(float s) const {
  // Zero is +z and angles grow towards +x, so east is 90.
  const Vec3 d = directionAt(s);
  return glm::degrees(std::atan2(d.x, d.z));
}

float StuntPath::project(const Vec3& p, std::size_t from, std::size_t span,
                         std::size_t* segment) const {
  if (points_.size() < 2) return 0.0f;
  float best = 1e30f;
  float bestS = 0.0f;
  std::size_t bestI = from;
  const std::size_t last = std::min(points_.size() - 1, from + span);
  // Tries at most `span` segments from `from` on, so a crossing stretch farther along cannot
  // capture the position.
  for (std::size_t i = std::min(from, points_.size() - 2); i < last; ++i) {
    const Vec3 a = flat(points_[i]);
    const Vec3 d = flat(points_[i + 1]) - a;
    const float len2 = glm::dot(d, d);
    const float t = len2 > 1e-6f ? std::clamp(glm::dot(flat(p) - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    const float gap = glm::length(flat(p) - (a + d * t));
    // The 1 mm margin lets the earlier segment win at a shared corner.
    if (gap < best - 1e-3f) {
      best = gap;
      bestS = along_[i] + t * (along_[i + 1] - along_[i]);
      bestI = i;
    }
  }
  if (segment != nullptr) *segment = bestI;
  return bestS;
}

}  // namespace vondra::scenes
