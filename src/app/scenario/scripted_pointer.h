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
// control the way the window's pointer does, wherever it slides to. Going down on a button runs
// its press-down bindings, coming up its release bindings; coming up clicks nothing: scripts
// click with `press`. An engine service, so it lasts as long as the pointer input it writes.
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
  void releaseButtons();

  bool down_ = false;
  bool buttonsDown_ = false;  // a button it came down on took the press-down
  platform::Vec2 at_{0.0f};
  platform::Handle<platform::GameObject> target_;
};

}  // namespace vondra::app::scenario
