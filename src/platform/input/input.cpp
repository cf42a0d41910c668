/*
 * Turns key presses queued between frames into key-down states that last one frame, and stores
 * named axis values; an axis that was never set reads as zero.
 */
#include "platform/input/input.h"

namespace vondra::platform {

void Input::press(Key key) {
  queued_[index(key)] = true;
}

void Input::beginFrame() {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    down_[i] = queued_[i];
    queued_[i] = false;
  }
}

float Input::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::setAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), value);
  else
    it->second = value;
}

}  // namespace vondra::platform
