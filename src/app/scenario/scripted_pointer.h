#pragma once

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace vondra::platform {
class Engine;
class GameObject;
}  // namespace vondra::platform

namespace vondra::app::scenario {

// The script's mouse or finger on a 1280 x 720 screen (the reference layout). It writes the
// game's pointer input, and while it is down on an on-screen driving control it holds that
// control the way the window's pointer does, wherever it slides to. Coming up presses nothing:
// scripts click with `press`. An engine service, so it lasts as long as the pointer input it
// writes.
class ScriptedPointer {
 public:
  void down(platform::Engine& engine, platform::Vec2 at);
  void move(platform::Engine& engine, platform::Vec2 to);
  void up(platform::Engine& engine);
  bool isDown() const { return down_; }
  // The control it came down on, while that still exists.
  platform::GameObject* holding() const { return target_.get(); }

  // Before every frame the script runs, as the window does before its own.
  void feedDrivingControls(platform::Engine& engine) const;

 private:
  bool down_ = false;
  platform::Vec2 at_{0.0f};
  platform::Handle<platform::GameObject> target_;
};

}  // namespace vondra::app::scenario
