/*
 * Reads and prints the values in script lines. The parsers accept the whole text or return
 * nothing, and the number parsers share parseWhole and add their own limits.
 */
#include "app/scenario/values.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/options.h"

namespace vondra::app::scenario {

// At 1000 frames a second the product is 1e18, below the roughly 9.22e18 a signed 64-bit count can
// hold.
static_assert(kMaxScriptSeconds * kMaxFps < 9.2e18, "a frame count must hold the most seconds");

namespace {
// from_chars stops at the first character it cannot use, so `end` must reach the end of the text:
// "12x" is refused, not read as 12.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<bool> parseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<bool> parseOnOff(std::string_view text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
  // from_chars accepts no leading plus, so it is removed here. parseCount keeps it and therefore
  // refuses "+5".
  if (text.starts_with('+')) text.remove_prefix(1);
  return parseWhole<std::int32_t>(text);
}

std::optional<std::int64_t> parseCount(std::string_view text) {
  const auto value = parseWhole<std::int64_t>(text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto value = parseWhole<double>(text);
  // from_chars reads "inf" and "nan" as doubles, and this test turns them away.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<double> parsePlayableSeconds(std::string_view text) {
  const auto s = parseNumber(text);
  if (!s || *s < 0.0 || *s > kMaxScriptSeconds) return std::nullopt;
  return s;
}

std::string whyNotPlayableSeconds(std::string_view text) {
  const auto s = parseNumber(text);
  if (!s || *s < 0.0) return inQuotes(text) + " is not a number of seconds";
  if (*s > kMaxScriptSeconds)
    return inQuotes(text) + " is more seconds than the runner can play (at most " +
           formatNumber(kMaxScriptSeconds) + ")";
  return "";
}

std::string inQuotes(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string formatNumber(double value) {
  std::ostringstream out;
  // Seven significant digits: 1/3 prints as 0.3333333 and 1e15 as 1e+15.
  out.precision(7);
  out << value;
  return out.str();
}

}  // namespace vondra::app::scenario
