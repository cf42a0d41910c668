/*
 * Pins down rampedSteer, which moves a steering value towards a wished one for a given time,
 * slowly when turning in and quickly when coming back. One test makes single calls from a table;
 * the other feeds each result into the next call, as a running game would.
 */
#include "platform/vehicle/steering_ramp.h"

#include <gtest/gtest.h>

namespace vondra::platform {
namespace {

struct RampCase {
  const char* what;
  float from;
  float wish;
  float seconds;
  float expected;
};

TEST(SteeringRamp, EasesInSlowlyAndOutQuickly) {
  const float frame = 1.0f / 60.0f;
  // Times are given as parts of the two ramp constants, so most rows hold if those are retuned. In
  // the row that ends at -0.25, the whole out ramp brings 1 to 0 and the remaining quarter of the
  // in ramp turns a quarter to the left.
  const RampCase cases[] = {
      {"one frame of a key turns in a twelfth", 0.0f, 1.0f, frame, frame / kSteerRampInSeconds},
      {"to the left alike", 0.0f, -1.0f, frame, -frame / kSteerRampInSeconds},
      {"half the ramp, half lock", 0.0f, 1.0f, kSteerRampInSeconds * 0.5f, 0.5f},
      {"the whole ramp, full lock", 0.0f, 1.0f, kSteerRampInSeconds, 1.0f},
      {"never past the wish", 0.9f, 1.0f, 1.0f, 1.0f},
      {"letting go, quickly back", 1.0f, 0.0f, kSteerRampOutSeconds * 0.5f, 0.5f},
      {"straight after the out ramp", 1.0f, 0.0f, kSteerRampOutSeconds, 0.0f},
      {"never past straight", -0.2f, 0.0f, 1.0f, 0.0f},
      {"less lock at the out rate", 1.0f, 0.5f, kSteerRampOutSeconds * 0.25f, 0.75f},
      // Changing sides: straight at the quick rate, then in at the slow one.
      {"other side, still on the way back", 1.0f, -1.0f, kSteerRampOutSeconds * 0.5f, 0.5f},
      {"other side, the rest turns in", 1.0f, -1.0f,
       kSteerRampOutSeconds + kSteerRampInSeconds * 0.25f, -0.25f},
      {"held, it stays", 1.0f, 1.0f, frame, 1.0f},
      {"no time, no change", 0.3f, 1.0f, 0.0f, 0.3f},
      {"a paused frame, no change", 0.3f, -1.0f, -frame, 0.3f},
  };
  for (const RampCase& c : cases)
    EXPECT_NEAR(rampedSteer(c.from, c.wish, c.seconds), c.expected, 1e-5f) << c.what;
}

TEST(SteeringRamp, FramesAddUpToTheRampTimes) {
  float steer = 0.0f;
  int frames = 0;
  // The loop ends only if the ramp lands exactly on 1; the cap of 100 keeps a ramp that falls
  // short from hanging the test.
  for (; steer < 1.0f && frames < 100; ++frames) steer = rampedSteer(steer, 1.0f, 1.0f / 60.0f);
  EXPECT_EQ(frames, 12) << "0.2 s of frames to full lock";
  for (frames = 0; steer > 0.0f && frames < 100; ++frames)
    steer = rampedSteer(steer, 0.0f, 1.0f / 60.0f);
  // 0.08 s is 4.8 frames, so the fifth one arrives and is cut off at 0.
  EXPECT_EQ(frames, 5) << "back to straight in 0.08 s";
}

}  // namespace
}  // namespace vondra::platform
