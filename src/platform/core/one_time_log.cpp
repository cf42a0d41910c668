/*
 * Remembers each line written and passes on only new ones, comparing the exact text.
 */
#include "platform/core/one_time_log.h"

#include <algorithm>

#include "platform/core/debug_log.h"

namespace vondra::platform {

void OneTimeLog::write(DebugLog& log, const std::string& line) {
  if (std::find(written_.begin(), written_.end(), line) != written_.end()) return;
  written_.push_back(line);
  log.write(line);
}

}  // namespace vondra::platform
