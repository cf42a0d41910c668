/*
 * Passes level starts to the analytics service through one current reporter. Callers use the
 * static report, which does nothing without an instance; logLevelStarted then drops the event when
 * the device is offline, with no queue for later.
 */
#include "state/analytics_reporter.h"

#include <exception>

#include "platform/analytics/analytics_service.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"

namespace vondra {

const platform::TypeInfo& AnalyticsReporter::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<AnalyticsReporter>("AnalyticsReporter")
          .op("logLevelStarted", &AnalyticsReporter::logLevelStarted)
          .build();
  return type;
}

void AnalyticsReporter::onCreate() {
  // The reporter created last takes over as the current one.
  instance = this;
}

void AnalyticsReporter::onDestroy() {
  // The test keeps a newer reporter in place when an older one is destroyed after it.
  if (instance == this) instance = nullptr;
}

void AnalyticsReporter::logLevelStarted(const std::string& text) {
  if (engine().service<platform::Device>().reachability() ==
      platform::NetworkReachability::NotReachable)
    return;
  // A standard exception from the service ends up in the log, so failed analytics cannot interrupt
  // the start of a level.
  try {
    engine().service<platform::AnalyticsService>().recordEvent("Mode_started_" + text);
    engine().log().write("Analytics: " + text);
  } catch (const std::exception& e) {
    engine().log().write(std::string("Analytics: Error in Analytics: ") + e.what());
  }
}

void AnalyticsReporter::report(const std::string& text) {
  if (instance != nullptr) instance->logLevelStarted(text);
}

}  // namespace vondra
