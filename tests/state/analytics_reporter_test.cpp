/*
 * Drives the static AnalyticsReporter::report through an engine whose analytics service is a
 * recording fake. The fixture provides the fake, then loads a scene holding one reporter
 * component, which AnalyticsReporter::instance must point to. Each test then compares two outcomes
 * of a report: the events the fake stored and the lines in the debug log.
 */
#include "state/analytics_reporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/analytics/analytics_service.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"

namespace vondra {
namespace {

class RecordingAnalytics : public platform::AnalyticsService {
 public:
  void recordEvent(std::string_view name) override {
    // Throws before storing, so a failed call leaves no event behind.
    if (failWith) throw std::runtime_error(failWith);
    events.emplace_back(name);
  }
  std::vector<std::string> events;
  const char* failWith = nullptr;
};

class AnalyticsReporterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service is provided before the scene exists, so it is in place whenever the component
    // first asks for it.
    engine.provide<platform::AnalyticsService>(analytics);
    engine.loadSceneNow("Test", [&](platform::Scene& scene) {
      reporterObject = &scene.createObject("Analytics");
      reporterObject->addComponent<AnalyticsReporter>();
    });
  }

  // Declared before the engine, which is built with a reference to it and must be destroyed first.
  platform::DebugLog log;
  platform::Engine engine{log};
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  platform::GameObject* reporterObject = nullptr;
};

TEST_F(AnalyticsReporterTest, RecordsThePrefixedEventAndLogsTheText) {
  ASSERT_EQ(AnalyticsReporter::instance, reporterObject->getComponent<AnalyticsReporter>());
  AnalyticsReporter::report("Wash Mode");
  EXPECT_EQ(analytics->events, std::vector<std::string>{"Mode_started_Wash Mode"});
  EXPECT_TRUE(log.contains("Analytics: Wash Mode"));
}

TEST_F(AnalyticsReporterTest, RecordsNothingWithoutNetwork) {
  engine.service<platform::Device>().online = false;
  AnalyticsReporter::report("Play");
  EXPECT_TRUE(analytics->events.empty());
  EXPECT_FALSE(log.contains("Analytics:"));
}

TEST_F(AnalyticsReporterTest, AFailingServiceIsCaughtAndLogged) {
  analytics->failWith = "quota exceeded";
  AnalyticsReporter::report("Play");
  EXPECT_TRUE(log.contains("Analytics: Error in Analytics: quota exceeded"));
  // The success line must be absent, so it may not be logged before the service call has returned.
  EXPECT_FALSE(log.contains("Analytics: Play"));
}

TEST_F(AnalyticsReporterTest, InstanceGoesWithItsSceneAndNothingIsRecordedThen) {
  engine.setBuildList({{"Empty", {}}});
  engine.loadScene("Empty");
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(AnalyticsReporter::instance, nullptr);
  AnalyticsReporter::report("Play");
  EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
}  // namespace vondra
