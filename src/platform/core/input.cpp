/*
 * Gathers key presses and pointer moves that arrive between frames; beginFrame turns them into
 * that frame's down keys and mouse axes, while axes set directly change at once.
 */
#include "platform/core/input.h"

namespace vondra::platform {

void Input::press(Key key) {
  queued_[index(key)] = true;
}

void Input::beginFrame() {
  for (std::size_t i = 0; i < kKeyCount; ++i) {
    down_[i] = queued_[i];
    queued_[i] = false;
  }
  setAxis(kMouseXAxisName, pointerMotion_.x);
  // Moving from (100, 100) to (110, 90) adds (10, -10), which reads as X 10 and Y 10.
  setAxis(kMouseYAxisName, -pointerMotion_.y);
  pointerMotion_ = Vec2{0.0f};
}

void Input::pointerDown(Vec2 at) {
  pointerHeld_ = true;
  pointerPosition_ = at;
}

void Input::pointerMove(Vec2 to) {
  pointerMotion_ += to - pointerPosition_;
  pointerPosition_ = to;
}

float Input::axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.value;
}

bool Input::axisFromKeys(std::string_view name) const {
  auto it = axes_.find(name);
  return it != axes_.end() && it->second.fromKeys;
}

void Input::setAxis(std::string_view name, float value) {
  write(name, value, false);
}

void Input::setKeyAxis(std::string_view name, float value) {
  write(name, value, true);
}

void Input::write(std::string_view name, float value, bool fromKeys) {
  // Searching by view works without a temporary string; one is built just for a new name.
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), Axis{value, fromKeys});
  else
    it->second = Axis{value, fromKeys};
}

}  // namespace vondra::platform
