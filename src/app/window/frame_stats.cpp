/*
 * Reduces a list of frame times in seconds to totals, rates and a nearest-rank 99th percentile; an
 * empty list gives all zeros.
 */
#include "app/window/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vondra::app {

FrameStats summariseFrames(const std::vector<double>& frameSeconds) {
  FrameStats stats;
  if (frameSeconds.empty()) return stats;
  stats.frames = static_cast<int>(frameSeconds.size());
  stats.totalSeconds = std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0);
  stats.meanMs = 1000.0 * stats.totalSeconds / stats.frames;
  stats.framesPerSecond = stats.totalSeconds > 0.0 ? stats.frames / stats.totalSeconds : 0.0;
  std::vector<double> sorted = frameSeconds;
  std::sort(sorted.begin(), sorted.end());
  // The rank counts from 1: 200 frames give 198, so sorted[197] is taken; 50 frames give
  // ceil(49.5) = 50, the slowest one.
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
  stats.p99Ms = 1000.0 * sorted[std::max<std::size_t>(rank, 1) - 1];
  return stats;
}

}  // namespace vondra::app
