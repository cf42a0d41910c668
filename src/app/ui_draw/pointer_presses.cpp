/*
 * Remembers which object each pointer went down on and turns its movements into calls on that
 * object's controls. The object is recorded before its press-down bindings run, and an entry
 * leaves the map before its release bindings run, so a binding that calls back in here sees the
 * map up to date. Coming up releases first and clicks afterwards, and only if the hit test still
 * finds the same object.
 */
#include "app/ui_draw/pointer_presses.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"

namespace vondra::app {

// The first component that accepts the press ends the search; one that returns false passes it on
// to the next.
PressedControl pressControl(platform::GameObject& object) {
  for (auto* button : object.getComponents<platform::Button>())
    if (button->press()) return PressedControl::Button;
  for (auto* toggle : object.getComponents<platform::Toggle>())
    if (toggle->press()) return PressedControl::Toggle;
  for (auto* field : object.getComponents<platform::InputField>())
    if (field->press()) return PressedControl::InputField;
  return PressedControl::None;
}

// Calls click() where pressControl calls press(), since a whole press would run the down and
// release bindings a second time. Toggles and input fields did nothing when the pointer went down,
// so they get their full press here.
PressedControl clickControl(platform::GameObject& object) {
  for (auto* button : object.getComponents<platform::Button>())
    if (button->click()) return PressedControl::Button;
  for (auto* toggle : object.getComponents<platform::Toggle>())
    if (toggle->press()) return PressedControl::Toggle;
  for (auto* field : object.getComponents<platform::InputField>())
    if (field->press()) return PressedControl::InputField;
  return PressedControl::None;
}

void PointerPresses::release(const Pointer& pointer) {
  // No button took the press-down, so no release is owed.
  if (!pointer.buttonsDown) return;
  if (platform::GameObject* target = pointer.target.get())
    for (auto* button : target->getComponents<platform::Button>()) button->pointerUp();
}

bool PointerPresses::down(const platform::Engine& engine, PointerId pointer, platform::Vec2 point,
                          platform::Vec2 screenSize) {
  if (auto it = pointers_.find(pointer); it != pointers_.end()) {
    // A down without its up (a lost event): the earlier press ends first.
    const Pointer earlier = it->second;
    // The entry was copied above because erasing it invalidates `it`.
    pointers_.erase(it);
    release(earlier);
  }
  platform::GameObject* target = platform::hitTest(engine, point, screenSize);
  if (target == nullptr) return false;
  // Held before the bindings run, so one that hides the button still gets its release.
  const auto handle = target->handle();
  pointers_[pointer] = Pointer{handle, point, false};
  bool anyDown = false;
  // Does not stop at the first success: each button on the object gets its press-down.
  for (auto* button : target->getComponents<platform::Button>())
    if (button->pointerDown()) anyDown = true;
  // Searched for again because a binding may have cancelled this pointer or put it down on
  // something else; the flag is then dropped instead of landing on the wrong entry.
  if (auto it = pointers_.find(pointer); it != pointers_.end() && it->second.target == handle)
    it->second.buttonsDown = anyDown;
  return true;
}

void PointerPresses::cancelAll() {
  std::map<PointerId, Pointer> letGo;
  // Leaves the map empty before any binding runs, so the loop walks a list that no binding can
  // change.
  letGo.swap(pointers_);
  for (const auto& [id, pointer] : letGo) release(pointer);
}

void PointerPresses::move(PointerId pointer, platform::Vec2 point) {
  // A pointer that holds nothing is ignored. The stored point serves pressedLook; up() is given
  // its own.
  if (auto it = pointers_.find(pointer); it != pointers_.end()) it->second.at = point;
}

PointerPresses::Release PointerPresses::up(const platform::Engine& engine, PointerId pointer,
                                           platform::Vec2 point, platform::Vec2 screenSize) {
  Release release;
  const auto it = pointers_.find(pointer);
  if (it == pointers_.end()) return release;
  // Stays true even if the object is gone or the pointer slid off it, cases in which no click
  // follows.
  release.wasHolding = true;
  const Pointer held = it->second;
  pointers_.erase(it);
  // Qualified because the local variable `release` hides the function.
  PointerPresses::release(held);
  // Resolved only after the release bindings, as one of them may have destroyed the object.
  platform::GameObject* target = held.target.get();
  if (target == nullptr || platform::hitTest(engine, point, screenSize) != target) return release;
  release.control = clickControl(*target);
  if (release.control != PressedControl::None) release.object = target;
  return release;
}

std::vector<platform::GameObject*> PointerPresses::held() const {
  std::vector<platform::GameObject*> objects;
  // Two fingers on one object yield it once, and a destroyed object is left out.
  for (const auto& [id, pointer] : pointers_)
    if (platform::GameObject* target = pointer.target.get();
        target != nullptr && std::find(objects.begin(), objects.end(), target) == objects.end())
      objects.push_back(target);
  return objects;
}

std::vector<const platform::GameObject*> PointerPresses::pressedLook(
    const platform::Engine& engine, platform::Vec2 screenSize) const {
  std::vector<const platform::GameObject*> objects;
  for (const auto& [id, pointer] : pointers_) {
    const platform::GameObject* target = pointer.target.get();
    // Tested at the pointer's last known point, so sliding from one button onto another makes
    // neither look pressed.
    if (target != nullptr && platform::hitTest(engine, pointer.at, screenSize) == target)
      objects.push_back(target);
  }
  return objects;
}

}  // namespace vondra::app
