// A bare engine over an in-memory store for the guidance components; each test builds the few
// objects it needs with build(). Contacts are reported as the physics backend reports them;
// driven at 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra::tasks_test {

// Runs components in a real engine without a window or a physics simulation: build() loads a scene
// from a callback, frames() and seconds() advance it in fixed steps, and contacts() lets a test
// report collisions itself. The engine and coins() share one in-memory settings store, so a
// balance written by a component can be read back directly. Objects take part only once a frame
// has run after build().
class GuidanceFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  GuidanceFixture() { engine.setSettings(settings.get()); }

  void build(const std::function<void(platform::Scene&)>& builder) {
    engine.loadSceneNow("Level", builder);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Adding a half before the cast rounds to the nearest frame instead of cutting off: 1.1 seconds
  // gives 66 frames.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  platform::ContactDispatcher& contacts() { return engine.service<platform::ContactDispatcher>(); }
  int coins() const { return settings->getInt(keys::Score, 0); }

  static platform::Collider& collider(platform::GameObject& object, bool isTrigger = false) {
    auto& c = object.addComponent<platform::Collider>();
    c.isTrigger = isTrigger;
    return c;
  }
  static platform::GameObject& tagged(platform::Scene& scene, std::string name, std::string tag,
                                      platform::GameObject* parent = nullptr) {
    platform::GameObject& object = scene.createObject(std::move(name), parent);
    object.tag = std::move(tag);
    return object;
  }
  static platform::GameObject& hidden(platform::Scene& scene, std::string name) {
    platform::GameObject& object = scene.createObject(std::move(name));
    object.setActive(false);
    return object;
  }
  static bool shown(const platform::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
  }

  // The order matters: the store and the engine both take the log, and the engine uses the store.
  // Members are destroyed in reverse, so the engine goes first.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
};

}  // namespace vondra::tasks_test
