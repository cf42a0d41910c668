/*
 * Turns stored text into level numbers in three layers. The parser only says whether the text is a
 * number, the plain read adds defaults and a log line, and the completion read also limits the
 * range. Zero and negative numbers pass the first two layers.
 */
#include "state/level_number.h"

#include <charconv>
#include <limits>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"

namespace vondra {

std::optional<int> parseLevelNumber(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // std::from_chars accepts a minus but no plus, so the plus is taken off by hand: " +7 " gives 7.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "12a" parses 12 but stops early, while "3000000000" is read to its end
  // but overflows.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int readLevelNumber(const platform::Settings& settings, platform::DebugLog& log,
                    std::string_view key, int whenEmpty) {
  const std::string stored = settings.getString(key, "");
  // Text of spaces alone is not empty: it is logged and gives the fallback, not `whenEmpty`.
  if (stored.empty()) return whenEmpty;
  if (auto number = parseLevelNumber(stored)) return *number;
  log.write("stored " + std::string(key) + " \"" + stored +
            "\" is not a level number; playing level " + std::to_string(kFallbackLevelNumber));
  return kFallbackLevelNumber;
}

int readCompletedLevelNumber(const platform::Settings& settings, platform::DebugLog& log,
                             std::string_view key) {
  // Missing or unreadable text arrives here as 1 and passes the range test, so no second line is
  // logged.
  const int level = readLevelNumber(settings, log, key, kFallbackLevelNumber);
  if (level >= 1 && level < std::numeric_limits<int>::max()) return level;
  log.write("stored " + std::string(key) + " " + std::to_string(level) +
            " is no level a scene plays; counted as level " + std::to_string(kFallbackLevelNumber));
  return kFallbackLevelNumber;
}

}  // namespace vondra
