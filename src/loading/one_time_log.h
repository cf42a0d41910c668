#pragma once

#include <string>
#include <vector>

namespace vondra::platform {
class DebugLog;
}

namespace vondra {

// Writes each distinct fault line once: the per-frame screens meet the same missing reference
// every frame, and one line says all there is to say.
class OneTimeLog {
 public:
  void write(platform::DebugLog& log, const std::string& line);

 private:
  std::vector<std::string> written_;
};

}  // namespace vondra
