#pragma once

#include <string_view>

namespace vondra::platform {

// Where the game's named events go. Provided to the engine by its owner
// (engine.provide<AnalyticsService>(...)); may throw when an event cannot be recorded.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void recordEvent(std::string_view name) = 0;
};

}  // namespace vondra::platform
