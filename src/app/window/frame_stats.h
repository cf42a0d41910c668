#pragma once

#include <vector>

namespace vondra::app {

// What --benchmark prints of the frames it timed.
struct FrameStats {
  int frames = 0;
  double totalSeconds = 0.0;
  double framesPerSecond = 0.0;
  double meanMs = 0.0;
  double p99Ms = 0.0;  // 99 frames in 100 took no longer (nearest rank)
};

FrameStats summariseFrames(const std::vector<double>& frameSeconds);

}  // namespace vondra::app
