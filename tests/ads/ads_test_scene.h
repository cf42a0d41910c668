// A scene with the game's ad manager (its real scene settings) over the scripted ads SDK, driven
// frame by frame at 60 fps. Shared by the tests of the ads folder.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "ads/ads_event_executor.h"
#include "ads/ads_manager.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/store/settings.h"
#include "scenes/parts/ads_manager_object.h"

namespace vondra::ads_test {

using Format = platform::AdFormat;
constexpr int kHigh = AdsManager::High;
constexpr int kMedium = AdsManager::Medium;
constexpr int kNormal = AdsManager::Normal;
constexpr float kFrame = 1.0f / 60.0f;

class AdsScene : public ::testing::Test {
 protected:
  using Configure = std::function<void(AdsManager&)>;
  using Extra = std::function<void(platform::Scene&)>;

  AdsScene() {
    // Work another test left queued must not run here.
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.provide<platform::AdsSdk>(sdk);
  }

  // Loads a scene with the manager (set up by `configure` before any hook runs) and whatever
  // `extra` adds, then runs the first frame, in which the manager starts.
  void start(const Configure& configure = {}, const Extra& extra = {}) {
    engine.loadSceneNow("Ads", [&](platform::Scene& scene) {
      auto* built = scenes::addAdsManager(scene).getComponent<AdsManager>();
      if (configure) configure(*built);
      if (extra) extra(scene);
    });
    manager = AdsManager::Instance;
    ASSERT_NE(manager, nullptr);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  std::string unit(Format format, int tier) const { return manager->unitFor(format, tier); }
  int requests(Format format, int tier) const { return sdk->requests(format, unit(format, tier)); }
  int shows(Format format, int tier) const { return sdk->shows(format, unit(format, tier)); }
  bool visible(Format format, int tier) const { return sdk->visible(format, unit(format, tier)); }
  // Settles the tier's oldest pending load; fails the test when none is pending.
  void fill(Format format, int tier, bool ok, const std::string& error = "No fill") {
    ASSERT_TRUE(sdk->fill(format, unit(format, tier), ok, error))
        << "no pending load of tier " << tier << " (" << unit(format, tier) << ")";
  }
  platform::Device& device() { return engine.service<platform::Device>(); }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  platform::Engine engine{log};
  AdsManager* manager = nullptr;
};

// Every tier on or off at once.
inline AdsEcpm tiers(bool high, bool medium, bool normal) {
  return AdsEcpm{high, medium, normal};
}

}  // namespace vondra::ads_test
