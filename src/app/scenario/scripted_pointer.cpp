/*
 * Keeps the state of one simulated pointer and passes it on in two ways. `down`, `move` and `up`
 * write the engine's pointer input at once and run button bindings, while `feedDrivingControls`
 * reports the held object and wheel drag to the enabled driving controls before a frame. Both rest
 * on `target_`, the object hit on the way down, which stays the same while the pointer slides.
 */
#include "app/scenario/scripted_pointer.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"
#include "platform/vehicle/driving_controls.h"

namespace vondra::app::scenario {

namespace {

const platform::Vec2 kScreen{platform::kReferenceWidth, platform::kReferenceHeight};

// Where the pointer is from the wheel's centre, in units of its half-size.
platform::Vec2 wheelDragOf(const platform::GameObject* wheel, platform::Vec2 at) {
  if (wheel == nullptr) return platform::Vec2{0.0f};
  const auto rect = platform::screenRectOf(*wheel, kScreen);
  // An empty rectangle would make the division below divide by zero.
  if (rect.width <= 0.0f || rect.height <= 0.0f) return platform::Vec2{0.0f};
  const platform::Vec2 half{rect.width / 2.0f, rect.height / 2.0f};
  // A wheel 200 wide at x 100 with the pointer at 250 gives (250 - 100 - 100) / 100 = 0.5. Nothing
  // is clamped, so a pointer outside the wheel goes beyond 1.
  return (at - platform::Vec2{rect.x, rect.y} - half) / half;
}

}  // namespace

void ScriptedPointer::down(platform::Engine& engine, platform::Vec2 at) {
  if (down_) releaseButtons();  // a second down without an up ends the earlier press
  down_ = true;
  at_ = at;
  platform::GameObject* target = platform::hitTest(engine, at, kScreen);
  target_ = target != nullptr ? target->handle() : platform::Handle<platform::GameObject>();
  buttonsDown_ = false;
  engine.input().pointerDown(at);
  if (target != nullptr)
    for (auto* button : target->getComponents<platform::Button>())
      if (button->pointerDown()) buttonsDown_ = true;
}

void ScriptedPointer::releaseButtons() {
  if (!buttonsDown_) return;
  // Cleared before the bindings run, so a nested call cannot release twice.
  buttonsDown_ = false;
  if (platform::GameObject* target = target_.get())
    for (auto* button : target->getComponents<platform::Button>()) button->pointerUp();
}

void ScriptedPointer::move(platform::Engine& engine, platform::Vec2 to) {
  at_ = to;
  engine.input().pointerMove(to);
}

void ScriptedPointer::up(platform::Engine& engine) {
  down_ = false;
  // Must come before target_ is reset, since it finds the buttons through it.
  releaseButtons();
  target_ = {};
  engine.input().pointerUp();
}

void ScriptedPointer::feedDrivingControls(platform::Engine& engine) const {
  std::vector<const platform::GameObject*> held;
  // down_ is not consulted: once `up` has emptied target_, the controls are fed an empty list,
  // which tells them nothing is held.
  if (const platform::GameObject* target = holding()) held.push_back(target);
  // A copy: the list must not change under the walk.
  const std::vector<platform::DrivingControls*> enabled =
      engine.service<platform::EnabledDrivingControls>().controls;
  for (platform::DrivingControls* controls : enabled) {
    if (!controls->isActiveAndEnabled()) continue;
    controls->setHeld(held, wheelDragOf(controls->steeringWheel, at_));
  }
}

}  // namespace vondra::app::scenario
