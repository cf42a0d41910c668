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

// Where a benchmarked frame's drawing goes on the calling thread, summed over the frames: the
// scene's and the interface's planning and draw calls, and the wait for the last frame to be
// shown (a software rasteriser finishes it there).
struct FramePhases {
  double sceneSeconds = 0.0;
  double interfaceSeconds = 0.0;
  double swapSeconds = 0.0;
};

}  // namespace vondra::app
