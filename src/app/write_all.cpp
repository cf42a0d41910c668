/*
 * Hands a buffer to write(2) piece by piece, moving past whatever each call took until nothing
 * remains.
 */
#include "app/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace vondra::app {

void writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

}  // namespace vondra::app
