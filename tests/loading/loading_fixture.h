#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::loading_test {

constexpr float kFrame = 1.0f / 60.0f;

// A bare engine over an in-memory store, with a build list holding the scenes the loading
// screens hand over to. The screen under test sits in a small scene built by the test.
class LoadingFixture : public ::testing::Test {
 protected:
  LoadingFixture() {
    engine.setSettings(settings.get());
    engine.setBuildList({{"Splash", {}},
                         {"MainMenu", {}},
                         {"VondraWash", {}},
                         {"VondraStunt", {}},
                         {"VondraParking", {}},
                         {"RacingScene", {}}});
  }

  void build(const std::function<void(platform::Scene&)>& builder) {
    engine.loadSceneNow("Fixture", builder);
  }
  void frames(int n, float length = kFrame) {
    for (int k = 0; k < n; ++k) engine.frame(length);
  }
  // Runs frames until `done` holds after one; gives that frame's number (1 = the next frame), or
  // 0 when it did not happen within `limit` frames.
  int frameWhen(const std::function<bool()>& done, int limit, float length = kFrame) {
    for (int n = 1; n <= limit; ++n) {
      engine.frame(length);
      if (done()) return n;
    }
    return 0;
  }
  std::string sceneName() const { return engine.activeScene().name(); }
  bool sceneLeft() const { return sceneName() != "Fixture"; }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
};

}  // namespace vondra::loading_test
