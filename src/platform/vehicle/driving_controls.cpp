#include "platform/vehicle/driving_controls.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/steering_input.h"

namespace vondra::platform {

namespace {

void showIf(GameObject* object, bool shown) {
  // Compared first, so a call every frame touches the object only when its state has to change.
  if (object != nullptr && object->activeSelf() != shown) object->setActive(shown);
}

}  // namespace

const TypeInfo& DrivingControls::staticType() {
  using C = DrivingControls;
  static const TypeInfo type = TypeBuilder<C>("DrivingControls")
                                   .field("accelerate", &C::accelerate)
                                   .field("brake", &C::brake)
                                   .field("left", &C::left)
                                   .field("right", &C::right)
                                   .field("steeringWheel", &C::steeringWheel)
                                   .build();
  return type;
}

void DrivingControls::setHeld(const std::vector<const GameObject*>& held, Vec2 wheelDrag) {
  if (!isActiveAndEnabled()) return;
  const DrivingInput wanted = drivingInputFrom(*this, SteeringInput::mode, held, wheelDrag);
  Input& input = engine().input();
  // A part no control holds is written once, back to rest, when its control is let go.
  // The brake pedal wins over the accelerator, as a foot on both would.
  const float vertical = wanted.brake > 0.0f ? -wanted.brake : wanted.throttle;
  if (wanted.pedalHeld || wroteVertical_) input.setAxis(kVerticalAxisName, vertical);
  if (wanted.steeringHeld || wroteHorizontal_) {
    // The buttons are full lock or nothing, as keys are; the wheel turns as far as it is held.
    if (SteeringInput::mode == SteeringMode::Buttons)
      input.setKeyAxis(kHorizontalAxisName, wanted.steer);
    else
      input.setAxis(kHorizontalAxisName, wanted.steer);
  }
  wroteVertical_ = wanted.pedalHeld;
  wroteHorizontal_ = wanted.steeringHeld;
}

void DrivingControls::showReversing(bool reversing) {
  if (reversing == showingReverse_ || brake == nullptr) return;
  auto* caption = brake->getComponentInChildren<Text>(true);
  if (caption == nullptr) return;
  if (reversing) brakeCaption_ = caption->text;
  caption->text = reversing ? "R" : brakeCaption_;
  showingReverse_ = reversing;
}

void DrivingControls::onEnable() {
  engine().service<EnabledDrivingControls>().controls.push_back(this);
}

void DrivingControls::onUpdate() {
  showForMode();
}

void DrivingControls::onDisable() {
  std::erase(engine().service<EnabledDrivingControls>().controls, this);
  release();
}

void DrivingControls::showForMode() {
  const SteeringMode mode = SteeringInput::mode;
  showIf(left, mode == SteeringMode::Buttons);
  showIf(right, mode == SteeringMode::Buttons);
  showIf(steeringWheel, mode == SteeringMode::SteeringWheel);
  showIf(accelerate, true);
  showIf(brake, true);
}

void DrivingControls::release() {
  // Hidden controls cannot be let go of on screen; the car must not keep driving.
  Input& input = engine().input();
  if (wroteVertical_) input.setAxis(kVerticalAxisName, 0.0f);
  if (wroteHorizontal_) input.setAxis(kHorizontalAxisName, 0.0f);
  wroteVertical_ = wroteHorizontal_ = false;
}

}  // namespace vondra::platform
