#pragma once

#include <optional>
#include <string_view>

namespace vondra::platform {
class DebugLog;
class Settings;
}  // namespace vondra::platform

namespace vondra {

// The level every mode always has open; what a level read gives when the stored text is not a
// number, so a damaged or hand-edited store still lands the player in a playable level.
inline constexpr int kFallbackLevelNumber = 1;

// A decimal integer as stored levels are written: optional spaces around, an optional sign, then
// digits that fit 32 bits. Anything else gives nothing.
std::optional<int> parseLevelNumber(std::string_view text);

// Reads the level number stored under `key` ("Level" or "StuntLevel"). No stored value gives
// `whenEmpty`; a text that is not a number logs one line and gives kFallbackLevelNumber.
int readLevelNumber(const platform::Settings& settings, platform::DebugLog& log,
                    std::string_view key, int whenEmpty);

// The level a completion counts from the stored `key` when no director says which level the
// scene played. A number no scene plays (below 1, or the largest int, which has no next level
// to unlock) counts as kFallbackLevelNumber, the level a scene plays for it.
int readCompletedLevelNumber(const platform::Settings& settings, platform::DebugLog& log,
                             std::string_view key);

}  // namespace vondra
