#pragma once

#include <filesystem>
#include <string_view>

namespace vondra::app {

// On a crash (a segmentation fault, an abort, a bus or arithmetic error, an illegal instruction)
// the game writes the signal and its call stack to stderr before it dies as it would have, so a
// crash in a player's terminal or in CI can be traced. Not installed in sanitizer builds, which
// report crashes themselves.
void installCrashReport();

// While armed, a crash also leaves a report in the data directory (crash_report_writer.h) with
// the scene and the last log lines noted below, which the next start tells the player of
// (crash_notice.h). The report writing must not stop the game from dying: a crash or a hang in
// the middle of it ends the process with the first signal all the same.
void armCrashReport(const std::filesystem::path& dataDir);
void disarmCrashReport();
void noteCrashScene(std::string_view scene);   // main thread
void noteCrashLogLine(std::string_view line);  // one writer at a time: the log's lock

// For tests: runs in the crash handler once the report's first lines are written.
void setCrashReportMidwayHook(void (*hook)());

}  // namespace vondra::app
