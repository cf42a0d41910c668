/*
 * Appends each event to a log file as a timestamped line and keeps its name in memory for lookup.
 * One mutex covers both steps, so lines from different threads don't mix and the two orders agree.
 */
#include "platform/analytics/local_analytics.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace vondra::platform {

namespace {
std::string utcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The result takes 20 characters and a terminator for a four-digit year.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// Replaces one character by another, so "a\tb" becomes "a b" and the length stays the same.
std::string oneLine(std::string_view name) {
  std::string line(name);
  for (char& c : line)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return line;
}
}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void LocalAnalytics::recordEvent(std::string_view name) {
  std::lock_guard lock(mutex_);
  if (!file_.empty()) {
    const std::string line = utcNow() + "\t" + oneLine(name) + "\n";
    // Opened per event, so the file is whole after every event and nothing is held open.
    std::FILE* out = std::fopen(file_.c_str(), "ab");
    if (out == nullptr)
      throw std::runtime_error("cannot open the analytics file " + file_.string() + ": " +
                               std::strerror(errno));
    const bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    // Saved because fclose may overwrite errno.
    const int writeErrno = errno;
    // Buffered bytes may reach the file only here, so a full disk can first show up as a failed
    // close.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed)
      throw std::runtime_error("cannot write the analytics file " + file_.string() + ": " +
                               std::strerror(written ? errno : writeErrno));
  }
  // Last, so a failed write leaves the name out. It is kept as given, with its tabs and line
  // breaks.
  events_.emplace_back(name);
}

bool LocalAnalytics::recorded(std::string_view name) const {
  std::lock_guard lock(mutex_);
  for (const std::string& event : events_)
    if (event == name) return true;
  return false;
}

}  // namespace vondra::platform
