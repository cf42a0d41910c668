#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/core/input.h"

namespace vondra::app {

// The game's axes, as the vehicle input reads them: -1..1, right and forward positive.
inline constexpr const char* kHorizontalAxis = "Horizontal";
inline constexpr const char* kVerticalAxis = "Vertical";

// A stick inside this share of its travel reads as centred.
inline constexpr float kStickDeadZone = 0.2f;
// A stick past this share of its travel also holds the arrow key of its direction.
inline constexpr float kStickKeyThreshold = 0.5f;

enum class InputDevice { Keyboard, Controller };

// Keys held for driving: arrows and WASD (by position, so any keyboard layout drives the
// same), Space brakes.
std::optional<platform::Key> heldKeyForScancode(SDL_Scancode scancode);
// Keys that press once: a phone's back key is the back key (it quits), Escape steps back one
// step, Enter confirms.
std::optional<platform::Key> pressedKeyForKeycode(SDL_Keycode keycode);
// Keys that press once found by position, beside the driving keys: E switches the engine.
std::optional<platform::Key> pressedKeyForScancode(SDL_Scancode scancode);
// Controller buttons that press once: A confirms, B steps back as Escape does, Back is the back
// key, Y switches the engine.
std::optional<platform::Key> pressedKeyForButton(SDL_GameControllerButton button);
// Controller buttons held: the D-pad steers like the arrows, X and the left shoulder brake.
std::optional<platform::Key> heldKeyForButton(SDL_GameControllerButton button);

// A stick's raw value as -1..1 with the dead zone cut out (and the rest stretched to reach 1).
float stickValue(Sint16 raw);
// A trigger's raw value as 0..1, with the same dead zone.
float triggerValue(Sint16 raw);

// A point of a window of `windowSize` in the 1280 x 720 reference layout the interface is laid
// out in (scaled to fit and centred, as the interface is drawn).
platform::Vec2 referencePoint(platform::Vec2 windowPoint, platform::Vec2 windowSize);

// Turns keyboard and controller events into the game's keys and axes. Presses go to the game's
// input at once (they go down in the next frame); held keys and axes are written by apply(),
// once a frame, and only when they changed, so values others set (the on-screen controls) stay
// until a device here is used again. The axes follow whichever device was used last; a held
// key is held while any device holds it.
class InputMapper {
 public:
  // True when the event was input for the game.
  bool handle(const SDL_Event& event, platform::Input& input);
  // Also gives the game the mouse as its pointer (fingers move the mouse too), read from SDL's
  // mouse state: the interface takes some mouse events, and a button let go of over it must
  // still come up.
  void apply(platform::Input& input);
  // Lets go of everything (the window lost focus, so the key-ups will never come).
  void releaseAll();
  InputDevice lastDevice() const { return lastDevice_; }

  float horizontal() const;
  // The horizontal axis comes from keys (the keyboard or a D-pad), not a stick.
  bool horizontalFromKeys() const;
  float vertical() const;
  bool held(platform::Key key) const;

 private:
  static constexpr int kHeldKeys = 8;  // every platform::Key
  struct Controller {
    float stickX = 0.0f;
    float stickY = 0.0f;  // down positive, as SDL reports it
    float leftTrigger = 0.0f;
    float rightTrigger = 0.0f;
    bool buttons[kHeldKeys] = {};  // held keys from buttons
  };
  bool handleKey(const SDL_KeyboardEvent& key, bool down, platform::Input& input);
  bool handleButton(const SDL_ControllerButtonEvent& button, bool down, platform::Input& input);
  bool handleAxis(const SDL_ControllerAxisEvent& axis);
  const Controller* activeController() const;
  bool controllerHolds(const Controller& controller, platform::Key key) const;
  static void applyPointer(platform::Input& input);

  bool keys_[kHeldKeys] = {};
  std::map<SDL_JoystickID, Controller> controllers_;
  std::optional<SDL_JoystickID> lastController_;
  InputDevice lastDevice_ = InputDevice::Keyboard;

  // What apply() last wrote.
  bool written_ = false;
  float writtenHorizontal_ = 0.0f;
  bool writtenHorizontalFromKeys_ = true;
  float writtenVertical_ = 0.0f;
  bool writtenHeld_[kHeldKeys] = {};
};

}  // namespace vondra::app
