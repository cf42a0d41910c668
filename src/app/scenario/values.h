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

// Shows a text in double quotes, escaping quotes and backslashes as a script would.
std::string inQuotes(std::string_view text);
// A float as a person reads it: 0.5, 1, 0.016667.
std::string formatNumber(double value);

}  // namespace vondra::app::scenario
