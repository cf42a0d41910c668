#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/analytics_service.h"

namespace vondra::platform {

// Records events on this machine: in memory, and (unless the file is empty) as one line per
// event appended to `file`: the UTC time as 2024-05-01T09:30:00Z, a tab, the name. Tabs and
// line breaks inside a name are written as spaces so every event stays one line. Events may be
// recorded from more than one thread.
class LocalAnalytics : public AnalyticsService {
 public:
  explicit LocalAnalytics(std::filesystem::path file);

  // Throws std::runtime_error naming the file when the line cannot be written; the event is
  // then not recorded.
  void recordEvent(std::string_view name) override;

  const std::filesystem::path& file() const { return file_; }
  // Every recorded name, in order; read it while no other thread records.
  const std::vector<std::string>& events() const { return events_; }
  bool recorded(std::string_view name) const;  // exact match

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

}  // namespace vondra::platform
