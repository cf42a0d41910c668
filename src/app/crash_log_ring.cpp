#include "app/crash_log_ring.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/write_all.h"

namespace vondra::app {

namespace {

constexpr std::string_view kCut = "...";

}  // namespace

void CrashLogRing::push(std::string_view line) {
  const std::uint64_t n = pushed_.load(std::memory_order_relaxed);
  Slot& slot = slots_[n % kLines];
  // A read-modify-write rather than a fence (which the thread sanitizer cannot follow): the
  // text written below cannot move before it.
  slot.sequence.exchange(2 * n + 1, std::memory_order_acq_rel);
  std::size_t length = line.size();
  if (length > kLineBytes) {
    // Cut on a character's first byte, so the kept part stays valid UTF-8.
    length = kLineBytes - kCut.size();
    while (length > 0 && (static_cast<unsigned char>(line[length]) & 0xC0) == 0x80) --length;
  }
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    slot.text[i] = c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
  }
  if (length < line.size()) {
    std::memcpy(slot.text + length, kCut.data(), kCut.size());
    length += kCut.size();
  }
  slot.length = length;
  slot.sequence.store(2 * n + 2, std::memory_order_release);
  pushed_.store(n + 1, std::memory_order_release);
}

void CrashLogRing::writeTo(int fd) const {
  const std::uint64_t end = pushed_.load(std::memory_order_acquire);
  const std::uint64_t begin = end > kLines ? end - kLines : 0;
  char line[kLineBytes + 1];
  for (std::uint64_t n = begin; n < end; ++n) {
    const Slot& slot = slots_[n % kLines];
    const std::uint64_t before = slot.sequence.load(std::memory_order_acquire);
    if (before != 2 * n + 2) continue;  // being replaced by a newer line
    std::size_t length = slot.length;
    if (length > kLineBytes) length = kLineBytes;
    std::memcpy(line, slot.text, length);
    // A read that cannot move before the copy (a release read-modify-write that changes
    // nothing): the slot is checked again after the text was read.
    if (slot.sequence.fetch_add(0, std::memory_order_acq_rel) != before) continue;
    line[length++] = '\n';
    writeAll(fd, line, length);
  }
}

}  // namespace vondra::app
