#pragma once

#include <chrono>
#include <filesystem>

namespace vondra::platform {

// An exclusive flock on a directory, held for the object's lifetime. It keeps a second game process
// away from a data directory; SQLite's own locks only guard single transactions. The directory
// itself is locked rather than a lock file in it: a file can be deleted or replaced under the
// running game, letting a second one in beside it, while the directory the game opened stays
// the one it holds. A read-only directory can be locked too.
class StoreLock {
 public:
  StoreLock() = default;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();

  // Waits up to `wait` for the lock on `dir`. Returns 0 when held, else the errno: EWOULDBLOCK
  // means someone else held it for the whole wait.
  int acquire(const std::filesystem::path& dir, std::chrono::milliseconds wait);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace vondra::platform
