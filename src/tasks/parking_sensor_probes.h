#pragma once

#include <optional>

#include "platform/core/math.h"

namespace vondra::platform {
class BoxCollider;
class GameObject;
class Physics;
}  // namespace vondra::platform

namespace vondra {

// The ray probes of a car's parking sensors: `kProbesPerSide` rays from each bumper, spread
// across the car's width and fanned a little outwards at the corners, level with the ground at
// `kProbeHeight` over the ground the car stands on (its body's axes have their origin there),
// as high as a bumper's sensors: low barriers and bollards are found, the kerbs a car drives
// up onto are not. Each side reads the nearest solid any of its rays finds
// within `kProbeRange` metres of the bumper; ground-like surfaces (a ramp, a slope, the road)
// and the car's own parts are not obstacles.

inline constexpr int kProbesPerSide = 5;
inline constexpr float kProbeRange = 2.5f;    // metres from the bumper
inline constexpr float kProbeHeight = 0.35f;  // metres over the ground under the car
enum class SensorSide { Front, Rear };

// The gap, metres, from `side`'s bumper of the car whose body box is `body` to the nearest
// obstacle; nothing when the way is clear within the range.
std::optional<float> probeGap(const platform::Physics& physics, const platform::BoxCollider& body,
                              SensorSide side);

// Where probe `index` (0 .. kProbesPerSide - 1, left to right seen from the car) of `side`
// starts and which way it looks, in the body box's own axes (x right, y up, z forward).
struct ProbeRay {
  platform::Vec3 origin{0.0f};
  platform::Vec3 direction{0.0f, 0.0f, 1.0f};
};
ProbeRay probeRay(const platform::BoxCollider& body, SensorSide side, int index);

}  // namespace vondra
