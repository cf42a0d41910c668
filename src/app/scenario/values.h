#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vondra::app::scenario {

// Script argument values.
std::optional<bool> parseBool(std::string_view text);   // true | false
std::optional<bool> parseOnOff(std::string_view text);  // on | off
std::optional<std::int32_t> parseInt32(std::string_view text);
std::optional<std::int64_t> parseCount(std::string_view text);  // 0 or more
std::optional<double> parseNumber(std::string_view text);       // finite

// The most seconds `seconds` and `hold` may ask for: their frames, at up to 1000 a second, must
// fit the runner's count of frames (1e300 came out as no frames at all, and passed).
inline constexpr double kMaxScriptSeconds = 1e15;
// Seconds from 0 to kMaxScriptSeconds.
std::optional<double> parsePlayableSeconds(std::string_view text);
// Why `text` is not a number of seconds the runner can play, or "".
std::string whyNotPlayableSeconds(std::string_view text);

// Shows a text in double quotes, escaping quotes and backslashes as a script would.
std::string inQuotes(std::string_view text);
// A float as a person reads it: 0.5, 1, 0.016667.
std::string formatNumber(double value);

}  // namespace vondra::app::scenario
