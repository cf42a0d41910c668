#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace vondra::platform {
class Engine;
class GameObject;
class InputField;
}  // namespace vondra::platform

namespace vondra::app {

// Which control a press reached.
enum class PressedControl { None, Button, Toggle, InputField };

// Presses the control on `object` as the runner does: its Button (a whole press: down, click,
// release), else its Toggle, else its InputField (which starts editing); each press selects the
// object before anything runs.
PressedControl pressControl(platform::GameObject& object);
// The click that ends a pointer's press over the control it went down on: the Button's click
// bindings (its press-down and release bindings run as the pointer goes down and up), else the
// Toggle, else the InputField, as pressControl.
PressedControl clickControl(platform::GameObject& object);

// Clicks and touches on the interface. A pointer (the mouse, or one finger) goes down on the
// top-most control under it and holds it, running its buttons' press-down bindings; coming up
// runs their release bindings, and then, over the same control, clicks it; anywhere else it
// lets it go unclicked. Held controls are kept by handle: one destroyed meanwhile is simply
// gone.
class PointerPresses {
 public:
  using PointerId = std::int64_t;
  static constexpr PointerId kMouse = -1;

  struct Release {
    platform::GameObject* object = nullptr;  // the control pressed, if any
    PressedControl control = PressedControl::None;
    bool wasHolding = false;  // the pointer had come down on a control
  };

  // True when the pointer came down on a control.
  bool down(const platform::Engine& engine, PointerId pointer, platform::Vec2 point,
            platform::Vec2 screenSize);
  void move(PointerId pointer, platform::Vec2 point);
  Release up(const platform::Engine& engine, PointerId pointer, platform::Vec2 point,
             platform::Vec2 screenSize);
  // Lets every pointer go without a click (an ad covered the game, the window lost focus): the
  // held buttons' release bindings run, so nothing stays pressed.
  void cancelAll();
  // Lets every pointer go and runs nothing: the game may be gone.
  void forgetAll() { pointers_.clear(); }

  bool holding(PointerId pointer) const { return pointers_.count(pointer) > 0; }
  // Controls held down by any pointer, whether or not the pointer is still over them (the
  // on-screen pedals keep working while a thumb slides).
  std::vector<platform::GameObject*> held() const;
  // Held controls with their pointer still over them: these look pressed.
  std::vector<const platform::GameObject*> pressedLook(const platform::Engine& engine,
                                                       platform::Vec2 screenSize) const;

 private:
  struct Pointer {
    platform::Handle<platform::GameObject> target;
    platform::Vec2 at{0.0f};
    bool buttonsDown = false;  // a button on the target took the press-down
  };
  static void release(const Pointer& pointer);
  std::map<PointerId, Pointer> pointers_;
};

}  // namespace vondra::app
