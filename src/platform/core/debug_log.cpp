/*
 * Stores lines under one mutex that is not recursive, so an echo, which runs with it held, must
 * not call back into the log.
 */
#include "platform/core/debug_log.h"

namespace vondra::platform {

void DebugLog::write(std::string_view line) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(line);
  if (echo_) echo_(lines_.back());
}

std::vector<std::string> DebugLog::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool DebugLog::contains(std::string_view text) const {
  // Takes no lock here because count() does.
  return count(text) > 0;
}

std::size_t DebugLog::count(std::string_view text) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds one.
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

void DebugLog::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void DebugLog::setEcho(std::function<void(const std::string&)> echo) {
  std::lock_guard lock(mutex_);
  echo_ = std::move(echo);
}

}  // namespace vondra::platform
