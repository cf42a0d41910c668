#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace vondra::platform {

// Back is the design's back key (a phone's back button, a controller's Back): it quits. Escape
// is the keyboard's Escape (and a controller's B): one step back, as a desktop means it. Engine:
// the car's engine switch, pressed once (the on-screen ENGINE button's key).
enum class Key { Back, Up, Down, Left, Right, Brake, Enter, Engine, Escape };
// The last of them: the input's tables have a place for each key up to it.
inline constexpr Key kLastKey = Key::Escape;

// The pointer's motion over the last frame, in pixels of the 1280 x 720 reference layout:
// right positive, and up positive (the layout's y grows downwards).
inline constexpr const char* kMouseXAxisName = "Mouse X";
inline constexpr const char* kMouseYAxisName = "Mouse Y";

// Keys and axes as the game reads them. A key pressed between frames goes down at the start
// of the next frame and reads as down for that frame only.
class Input {
 public:
  void press(Key key);
  bool keyDown(Key key) const { return down_[index(key)]; }
  bool key(Key key) const { return held_[index(key)]; }
  void setHeld(Key key, bool held) { held_[index(key)] = held; }
  float axis(std::string_view name) const;
  void setAxis(std::string_view name, float value);
  // Keys move an axis from rest to full travel in one step, where a stick or a finger moves it
  // as far as the hand does; the car eases such steering in. setAxis clears the mark.
  void setKeyAxis(std::string_view name, float value);
  bool axisFromKeys(std::string_view name) const;

  // The mouse or a finger, in the reference layout (x right, y down). A finger landing is no
  // motion; moves between frames add up to the next frame's "Mouse X" and "Mouse Y".
  void pointerDown(Vec2 at);
  void pointerMove(Vec2 to);
  void pointerUp() { pointerHeld_ = false; }
  bool pointerHeld() const { return pointerHeld_; }
  Vec2 pointerPosition() const { return pointerPosition_; }

  // Frame step 1: queued presses go down, last frame's go up; the pointer's motion since the
  // last frame becomes the mouse axes.
  void beginFrame();

 private:
  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(kLastKey) + 1;
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  bool queued_[kKeyCount] = {};
  bool down_[kKeyCount] = {};
  bool held_[kKeyCount] = {};
  struct Axis {
    float value = 0.0f;
    bool fromKeys = false;
  };
  void write(std::string_view name, float value, bool fromKeys);
  std::map<std::string, Axis, std::less<>> axes_;
  bool pointerHeld_ = false;
  Vec2 pointerPosition_{0.0f};
  Vec2 pointerMotion_{0.0f};  // since the last frame began
};

}  // namespace vondra::platform
