/*
 * Turns held on-screen controls into two input axes and the brake key. setHeld gets the wanted
 * state from drivingInputFrom and notes which parts it wrote; those flags tell the next call, or
 * release on disabling, what still has to go back to rest. Enabling and disabling also add and
 * remove the component in a list shared through the engine.
 */
#include "platform/vehicle/driving_controls.h"

#include <vector>

#include "platform/core/engine.h"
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
  // A write after onDisable would leave the input set with no release to follow it.
  if (!isActiveAndEnabled()) return;
  const DrivingInput wanted = drivingInputFrom(*this, SteeringInput::mode, held, wheelDrag);
  Input& input = engine().input();
  // A part no control holds is written once, back to rest, when its control is let go.
  if (wanted.pedalHeld || wroteVertical_) input.setAxis(kVerticalAxisName, wanted.throttle);
  if (wanted.steeringHeld || wroteHorizontal_) input.setAxis(kHorizontalAxisName, wanted.steer);
  const bool braking = wanted.brake > 0.0f;
  if (braking || wroteBrake_) input.setHeld(Key::Brake, braking);
  // Saved after the writes, so the tests above see the previous call: accelerate held, held,
  // released, idle writes 1, 1, 0, then nothing.
  wroteVertical_ = wanted.pedalHeld;
  wroteHorizontal_ = wanted.steeringHeld;
  wroteBrake_ = braking;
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
  // An axis this component did not write last keeps what another device gave it.
  if (wroteVertical_) input.setAxis(kVerticalAxisName, 0.0f);
  if (wroteHorizontal_) input.setAxis(kHorizontalAxisName, 0.0f);
  if (wroteBrake_) input.setHeld(Key::Brake, false);
  // Cleared so that the first setHeld after enabling again does not write a stale rest value.
  wroteVertical_ = wroteHorizontal_ = wroteBrake_ = false;
}

}  // namespace vondra::platform
