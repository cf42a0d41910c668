#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vondra::platform {

// Every line the game writes, kept in order. Tests read it; the runner echoes it with --log.
// Lines may come from the ads SDK's own thread, hence the lock.
class DebugLog {
 public:
  void write(std::string_view line);
  std::vector<std::string> lines() const;
  bool contains(std::string_view text) const;  // some line holds `text`
  std::size_t count(std::string_view text) const;
  void clear();
  // Called with each new line, under the log's lock (the runner prints them).
  void setEcho(std::function<void(const std::string&)> echo);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace vondra::platform
