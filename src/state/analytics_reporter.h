#pragma once

#include <string>

#include "platform/core/component.h"

namespace vondra {

// Reports what the player starts to the analytics service. Reached through `instance`; with no
// reporter in the scene nothing is recorded.
class AnalyticsReporter : public platform::Component {
  VONDRA_COMPONENT(AnalyticsReporter)
 public:
  static inline AnalyticsReporter* instance = nullptr;

  void onCreate() override;
  void onDestroy() override;

  // Records "Mode_started_" + text when the device is online.
  void logLevelStarted(const std::string& text);
  // The same through the instance, when there is one.
  static void report(const std::string& text);
};

}  // namespace vondra
