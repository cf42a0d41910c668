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

// Where a benchmarked frame's time goes on the calling thread, summed over the frames: the
// game's own frame without its drawing, the scene's and the interface's draw calls, and the
// wait for the picture to be shown (a software rasteriser finishes the frame there).
struct FramePhases {
  double logicSeconds = 0.0;
  double sceneSeconds = 0.0;
  double interfaceSeconds = 0.0;
  double swapSeconds = 0.0;
};

}  // namespace vondra::app
