#pragma once

namespace vondra::platform {

// Steering keys are full lock or nothing; held as they come, a tap throws the car into a wall.
// Their steering eases in: from straight to full lock in this long, and back to straight
// quicker, so letting go (or changing sides) straightens the car at once.
inline constexpr float kSteerRampInSeconds = 0.2f;
inline constexpr float kSteerRampOutSeconds = 0.08f;

// The steering after `seconds` more of wanting `wish` (-1..1), from `current`.
float rampedSteer(float current, float wish, float seconds);

}  // namespace vondra::platform
