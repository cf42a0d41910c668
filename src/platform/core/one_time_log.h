#pragma once

#include <string>
#include <vector>

namespace vondra::platform {

class DebugLog;

// Writes each distinct fault line once: a per-frame step meets the same missing reference
// every frame, and one line says all there is to say.
class OneTimeLog {
 public:
  void write(DebugLog& log, const std::string& line);

 private:
  std::vector<std::string> written_;
};

}  // namespace vondra::platform
