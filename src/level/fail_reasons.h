#pragma once

namespace vondra::fail_reasons {

// What the failed panel says, in the line under its title, about why the level failed.
inline constexpr const char* kTimeUp = "Time ran out!";
inline constexpr const char* kOil = "You skidded on the oil!";
inline constexpr const char* kEnemyCar = "You crashed into another car!";
inline constexpr const char* kHitLimit = "Too many hits!";
inline constexpr const char* kFellOff = "You fell off the track!";

}  // namespace vondra::fail_reasons
