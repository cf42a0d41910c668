#include "platform/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

namespace vondra::platform {

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

StoreLock::~StoreLock() {
  release();
}

int StoreLock::acquire(const std::filesystem::path& dir, std::chrono::milliseconds wait) {
  using Clock = std::chrono::steady_clock;
  release();
  // CLOEXEC: a process the game starts must not keep the directory locked after the game quits.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const auto deadline = Clock::now() + wait;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    const auto now = Clock::now();
    if (err != EWOULDBLOCK || now >= deadline) {
      ::close(fd);
      return err;
    }
    // flock has no timed wait; polling avoids signals or threads just to bound the wait.
    std::this_thread::sleep_for(
        std::min<Clock::duration>(deadline - now, std::chrono::milliseconds(10)));
  }
  fd_ = fd;
  return 0;
}

void StoreLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the flock
  fd_ = -1;
}

}  // namespace vondra::platform
