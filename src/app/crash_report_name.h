#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/crash_text.h"

namespace vondra::app {

// The crash reports' file names in the data directory: crash-YYYYMMDD-HHMMSS.txt in local time,
// or crash-YYYYMMDD-HHMMSS-N.txt (N from 2) for another crash within the same second.
inline constexpr int kMaxCrashReportCopy = 99;

// Appends the name of report `copy` (1 for the first) of a crash at `time`. Signal-safe.
void addCrashReportName(FixedText& out, const CivilTime& time, int copy);

// Where a report stands among the others: a later one is newer.
struct CrashReportStamp {
  std::uint64_t time = 0;  // YYYYMMDDHHMMSS as one number
  int copy = 1;
  auto operator<=>(const CrashReportStamp&) const = default;
};

// The stamp of a crash report's file name; nothing for any other name.
std::optional<CrashReportStamp> crashReportStamp(std::string_view fileName);

}  // namespace vondra::app
