#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vondra::app {

// The last log lines, kept in storage of their own so a crash handler can write them out without
// allocating or taking a lock. Each line is cut to kLineBytes and made one line (line breaks and
// other control characters become spaces).
class CrashLogRing {
 public:
  static constexpr std::size_t kLines = 50;
  static constexpr std::size_t kLineBytes = 240;

  // One writer at a time (the log's lock sees to it).
  void push(std::string_view line);
  // Signal-safe: writes the kept lines, oldest first, each ending in a newline, to `fd`. A line
  // being replaced while this runs (another thread logging) is left out rather than torn.
  void writeTo(int fd) const;

 private:
  struct Slot {
    // 2n + 1 while line n is written into the slot, 2n + 2 once it is there.
    // Mutable: the reader checks it again with a read-modify-write that leaves it as it is.
    mutable std::atomic<std::uint64_t> sequence{0};
    std::size_t length = 0;
    char text[kLineBytes];
  };
  Slot slots_[kLines];
  std::atomic<std::uint64_t> pushed_{0};  // lines pushed so far
};

}  // namespace vondra::app
