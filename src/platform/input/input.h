#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace vondra::platform {

enum class Key { Back, Up, Down, Left, Right, Brake, Enter };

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

  // Frame step 1: queued presses go down, last frame's go up.
  void beginFrame();

 private:
  static constexpr std::size_t kKeyCount = 7;
  static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
  bool queued_[kKeyCount] = {};
  bool down_[kKeyCount] = {};
  bool held_[kKeyCount] = {};
  std::map<std::string, float, std::less<>> axes_;
};

}  // namespace vondra::platform
