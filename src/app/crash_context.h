#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/crash_log_ring.h"
#include "app/crash_text.h"

namespace vondra::app {

// What a crash report is made of, prepared ahead by the running game in storage of its own, so
// the crash handler only copies it out: where reports go, the scene being played and the last
// log lines. The feeding side runs on the main thread (log lines: one writer at a time); the
// reading side is signal-safe.
class CrashContext {
 public:
  static constexpr std::size_t kSceneBytes = 128;

  // Reports go into `dataDir` (made absolute) from now on. False, and none do, when its path is
  // too long to keep.
  bool arm(const std::filesystem::path& dataDir);
  void disarm();
  void noteScene(std::string_view name);
  // The home directory in a line is written "~", so a report names no place on the machine
  // beyond what the game itself put there.
  void noteLogLine(std::string_view line);

  // Signal-safe.
  bool armed() const { return armed_.load(std::memory_order_acquire); }
  const char* directory() const { return directory_; }  // meaningful while armed
  void addScene(FixedText& out) const;
  const CrashLogRing& log() const { return log_; }
  // Seconds local time is ahead of UTC, as of the last scene change.
  long utcOffset() const { return utcOffset_.load(std::memory_order_relaxed); }

 private:
  struct SceneName {
    char text[kSceneBytes] = {};
    std::size_t length = 0;
  };

  void refreshUtcOffset();

  std::atomic<bool> armed_{false};
  char directory_[PATH_MAX] = {};
  SceneName scenes_[2];
  std::atomic<int> shownScene_{0};  // the one the handler reads; the other is written
  std::string lastScene_;           // main thread only
  CrashLogRing log_;
  std::string home_;  // set when armed
  std::atomic<long> utcOffset_{0};
  static_assert(std::atomic<long>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
                "read from a signal handler");
};

// The game's one context, read by the crash handler.
CrashContext& crashContext();

}  // namespace vondra::app
