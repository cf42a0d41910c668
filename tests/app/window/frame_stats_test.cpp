// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

#include "app/window/frame_stats.h"

#include <gtest/gtest.h>

namespace vondra::app {
namespace {

TEST(FrameStats, FramesPerSecondMeanAndTheNinetyNinthPercentile) {
  // 99 frames of 10 ms and one of 50 ms: the slow one is the 1% above the 99th percentile.
  std::vector<double> frames(99, 0.010);
  frames.push_back(0.050);
  const FrameStats stats = summariseFrames(frames);
  EXPECT_EQ(stats.frames, 100);
  EXPECT_NEAR(stats.totalSeconds, 1.04, 1e-9);
  EXPECT_NEAR(stats.framesPerSecond, 100.0 / 1.04, 1e-9);
  EXPECT_NEAR(stats.meanMs, 10.4, 1e-9);
  EXPECT_NEAR(stats.p99Ms, 10.0, 1e-9);

  frames.push_back(0.050);  // two slow frames in 101: one of them is within the 99%
  EXPECT_NEAR(summariseFrames(frames).p99Ms, 50.0, 1e-9);
}

TEST(FrameStats, NoFramesGiveZeros) {
  const FrameStats stats = summariseFrames({});
  EXPECT_EQ(stats.frames, 0);
  EXPECT_EQ(stats.framesPerSecond, 0.0);
  EXPECT_EQ(stats.p99Ms, 0.0);
}

}  // namespace
}  // namespace vondra::app

#endif  // VONDRA_HAS_WINDOW
