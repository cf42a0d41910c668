#include "platform/vehicle/steering_ramp.h"

#include <algorithm>
#include <cmath>

namespace vondra::platform {

float rampedSteer(float current, float wish, float seconds) {
  if (!(seconds > 0.0f)) return current;
  // Towards straight (less lock, or the other side's first half) goes at the quick rate; the
  // time left after reaching straight is spent turning in at the slow one.
  const bool outwards = wish * current < 0.0f || std::abs(wish) < std::abs(current);
  if (outwards) {
    const float outStep = seconds / kSteerRampOutSeconds;
    const float target = wish * current < 0.0f ? 0.0f : wish;
    const float gap = std::abs(current - target);
    if (gap > outStep) return current + std::copysign(outStep, target - current);
    current = target;
    seconds -= gap * kSteerRampOutSeconds;
    if (current == wish) return wish;
  }
  const float inStep = seconds / kSteerRampInSeconds;
  const float next = std::clamp(wish, current - inStep, current + inStep);
  // Frames that add up to the ramp's time reach the wish, not a rounding short of it.
  return std::abs(next - wish) < 1e-4f ? wish : next;
}

}  // namespace vondra::platform
