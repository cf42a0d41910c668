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

// Presses the control on `object` as the runner does: its Button, else its Toggle, else its
// InputField (which starts editing); each press selects the object before anything runs.
PressedControl pressControl(platform::GameObject& object);

// Clicks and touches on the interface. A pointer (the mouse, or one finger) goes down on the
// top-most control under it and holds it; coming up over the same control presses it, coming
// up anywhere else lets it go unpressed. Held controls are kept by handle: one destroyed
// meanwhile is simply gone.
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
  // Lets every pointer go without pressing (an ad covered the game, the window lost focus).
  void cancelAll() { pointers_.clear(); }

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
  };
  std::map<PointerId, Pointer> pointers_;
};

}  // namespace vondra::app
