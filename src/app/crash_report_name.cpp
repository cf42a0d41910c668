/*
 * Builds crash report names and parses them back into stamps that sort by age. Both directions
 * share the prefix and suffix, and the parser takes a copy number only in the form the builder
 * writes, so a name built for a four-digit year reads back as the same time and copy.
 */
#include "app/crash_report_name.h"

namespace vondra::app {

namespace {

constexpr std::string_view kPrefix = "crash-";
constexpr std::string_view kSuffix = ".txt";

// Reads exactly `count` digits from the front of `text`.
bool takeDigits(std::string_view& text, std::size_t count, std::uint64_t& value) {
  if (text.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    // Digits are appended to what `value` already holds, so reading 20240305 and then 140709 into
    // one stamp gives 20240305140709.
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  text.remove_prefix(count);
  return true;
}

}  // namespace

void addCrashReportName(FixedText& out, const CivilTime& time, int copy) {
  out.add(kPrefix)
      .addNumber(static_cast<std::uint64_t>(time.year), 4)
      .addNumber(static_cast<std::uint64_t>(time.month), 2)
      .addNumber(static_cast<std::uint64_t>(time.day), 2)
      .add('-')
      .addNumber(static_cast<std::uint64_t>(time.hour), 2)
      .addNumber(static_cast<std::uint64_t>(time.minute), 2)
      .addNumber(static_cast<std::uint64_t>(time.second), 2);
  if (copy > 1) out.add('-').addNumber(static_cast<std::uint64_t>(copy));
  out.add(kSuffix);
}

std::optional<CrashReportStamp> crashReportStamp(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  CrashReportStamp stamp;
  if (!takeDigits(name, 8, stamp.time) || !name.starts_with('-')) return std::nullopt;
  name.remove_prefix(1);
  if (!takeDigits(name, 6, stamp.time)) return std::nullopt;
  if (name.empty()) return stamp;
  // A copy number: one or two digits from 2 up, without a leading zero.
  if (name.size() < 2 || name.size() > 3 || name[0] != '-' || name[1] == '0') return std::nullopt;
  name.remove_prefix(1);
  std::uint64_t copy = 0;
  // A "-1" is refused here: the first report of a second carries no number, so no report has two
  // spellings.
  if (!takeDigits(name, name.size(), copy) || copy < 2) return std::nullopt;
  stamp.copy = static_cast<int>(copy);
  return stamp;
}

}  // namespace vondra::app
