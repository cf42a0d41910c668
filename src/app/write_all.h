#pragma once

#include <cstddef>

namespace vondra::app {

// Writes all of `data` to `fd`, again after a signal cut a write short; gives up on an error.
// Signal-safe: only write(2), no allocation.
void writeAll(int fd, const char* data, std::size_t size);

}  // namespace vondra::app
