#pragma once

#include <chrono>
#include <filesystem>

namespace vondra::platform {

// An exclusive flock on a file, held for the object's lifetime. It keeps a second game process
// away from a data directory; SQLite's own locks only guard single transactions.
class StoreLock {
 public:
  StoreLock() = default;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  // Creates `file` if needed and waits up to `wait` for the lock. Returns 0 when held, else the
  // errno: EWOULDBLOCK means someone else held it for the whole wait.
  int acquire(const std::filesystem::path& file, std::chrono::milliseconds wait);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace vondra::platform
