/*
 * Maps a sensor gap to a colour zone, a beep interval and a bar length. A missing or non-finite
 * gap counts as a clear way in all three.
 */
#include "tasks/parking_beeps.h"

#include <algorithm>
#include <cmath>

#include "tasks/parking_sensor_probes.h"

namespace vondra {

namespace {

// Nearer than `below` metres, a beep every `interval` seconds; read from the top.
struct Step {
  float below;
  float interval;
};
constexpr Step kSteps[] = {
    {kContinuousBelow, 0.0f},   {0.5f, 0.15f}, {0.8f, 0.25f}, {1.2f, 0.4f},
    {kSensorQuietBeyond, 0.7f},
};

bool usable(std::optional<float> gap) {
  return gap && std::isfinite(*gap);
}

}  // namespace

GapZone gapZone(std::optional<float> gap) {
  if (!usable(gap) || *gap >= kProbeRange) return GapZone::Clear;
  if (*gap < 0.5f) return GapZone::Red;
  if (*gap < 1.0f) return GapZone::Amber;
  return GapZone::Green;
}

std::optional<float> beepInterval(std::optional<float> gap) {
  if (!usable(gap)) return std::nullopt;
  // Rows rise in distance, so the first match is the tightest: 0.6 m fails 0.3 and 0.5, passes 0.8
  // and beeps every 0.25 s.
  for (const Step& step : kSteps)
    if (*gap < step.below) return step.interval;
  return std::nullopt;
}

float barFill(std::optional<float> gap) {
  if (!usable(gap)) return 0.0f;
  return std::clamp(1.0f - *gap / kProbeRange, 0.0f, 1.0f);
}

}  // namespace vondra
