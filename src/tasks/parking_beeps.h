#pragma once

#include <optional>

namespace vondra {

// How the parking sensors sound and show a gap, in metres from the bumper to the nearest
// obstacle (nothing: the way is clear within the probes' range).

// How close a gap is, as the bars draw it.
enum class GapZone { Clear, Green, Amber, Red };
GapZone gapZone(std::optional<float> gap);

// Seconds from one beep's start to the next: nothing when the sensors stay quiet, 0 when the
// tone is continuous (the last 0.3 m).
std::optional<float> beepInterval(std::optional<float> gap);

// The share of a bar lit, 0 (clear) to 1 (touching).
float barFill(std::optional<float> gap);

inline constexpr float kBeepSeconds = 0.09f;       // one beep's length
inline constexpr float kContinuousBelow = 0.3f;    // metres: the tone holds
inline constexpr float kSensorQuietBeyond = 1.8f;  // metres: no beep farther than this

}  // namespace vondra
