#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/debug_log.h"

namespace vondra::app {

// The list of crash reports the player has been told of, in the data directory.
inline constexpr const char* kToldCrashReportsFile = "crash-reports-told";

// What the player is told at the next start about a crash report.
std::string crashNotice(const std::filesystem::path& report);

// The newest crash report in `dataDir` the player has not been told of, if any, with every
// report there marked as told, so each start tells of one report at most and each report is told
// once. A data directory that cannot be read or written is worth a log line, never a failure.
std::optional<std::filesystem::path> takeUntoldCrashReport(const std::filesystem::path& dataDir,
                                                           platform::DebugLog& log);

}  // namespace vondra::app
