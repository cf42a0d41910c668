#pragma once

#include <vector>

#include "platform/core/math.h"

namespace vondra::scenes {

// A track's driving line: a polyline of points in the city (metres), measured along the ground.
// Distances `s` run from the first point; outside 0 .. length() they are clamped.
class StuntPath {
 public:
  StuntPath() = default;
  explicit StuntPath(std::vector<platform::Vec3> points);

  float length() const { return along_.empty() ? 0.0f : along_.back(); }
  const std::vector<platform::Vec3>& points() const { return points_; }
  // The distance of point i from the first.
  float distanceOf(std::size_t i) const { return i < along_.size() ? along_[i] : length(); }

  platform::Vec3 pointAt(float s) const;
  // Unit, on the ground, the way the line runs at `s`; right of it.
  platform::Vec3 directionAt(float s) const;
  platform::Vec3 rightAt(float s) const;
  // Degrees about the up axis (0 facing +z) the line runs at `s`.
  float headingAt(float s) const;

  // The distance along the line of the point of segments from..from+span nearest `p` (on the
  // ground), and that segment's index.
  float project(const platform::Vec3& p, std::size_t from, std::size_t span,
                std::size_t* segment) const;

 private:
  std::size_t segmentAt(float s) const;

  std::vector<platform::Vec3> points_;
  std::vector<float> along_;
};

}  // namespace vondra::scenes
