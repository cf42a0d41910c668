/*
 * Turns a camera round a vehicle and eases its zoom, once per update. Each update picks a target
 * turn and a target field of view from the pointer state, moves the current values part of the way
 * there, then applies the turn. The turn is kept in x between updates, so a released drag fades
 * into the drift instead of stopping dead.
 */
#include "garage/camorbit.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/render/camera.h"

namespace vondra {

namespace {
constexpr float kZoomedIn = 50.0f;
constexpr float kZoomedOut = 60.0f;
constexpr float kMaxDrag = 2.0f;
constexpr float kDrift = 0.02f;  // of the speed, degrees per frame when left alone

float lerp(float a, float b, float f) {
  // The clamp stops a long frame from overshooting: with dt 0.3, a factor of dt * 5 is 1.5 and
  // lands exactly on b.
  return a + (b - a) * std::clamp(f, 0.0f, 1.0f);
}
}  // namespace

const platform::TypeInfo& camorbit::staticType() {
  using C = camorbit;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("camorbit")
                                             .op("CarDoors", &C::CarDoors)
                                             .op("CarLights", &C::CarLights)
                                             .field("vehicleRoot", &C::vehicleRoot)
                                             .scalar("cameraRotateSpeed", &C::cameraRotateSpeed)
                                             .scalar("x", &C::x)
                                             .scalar("DoorsMode", &C::DoorsMode)
                                             .scalar("LightsMode", &C::LightsMode)
                                             .build();
  return type;
}

void camorbit::onUpdate() {
  const platform::Input& input = engine().input();
  const float dt = engine().time().deltaTime;
  // The camera on this object, else the one the scene is seen through.
  platform::Camera* lens = getComponent<platform::Camera>();
  if (lens == nullptr) lens = platform::Camera::main(engine());
  float zoomTarget = kZoomedOut;
  if (input.pointerHeld()) {
    const float drag = std::clamp(input.axis(platform::kMouseXAxisName), -kMaxDrag, kMaxDrag);
    // With speed 5 and a full drag of 2 the target is 10; at dt 0.02 a tenth of the gap closes, so
    // x goes from 0 to 1.
    x = lerp(x, drag * cameraRotateSpeed, dt * 5.0f);
    if (lens != nullptr) lens->fieldOfView = std::clamp(lens->fieldOfView, kZoomedIn, kZoomedOut);
    zoomTarget = kZoomedIn;
  } else {
    x = lerp(x, cameraRotateSpeed * kDrift, dt * 10.0f);
  }
  // From 60 towards 50 at dt 0.02 this gives 59.8.
  if (lens != nullptr) lens->fieldOfView = lerp(lens->fieldOfView, zoomTarget, dt);
  if (vehicleRoot != nullptr)
    transform().rotateAround(vehicleRoot->transform().position(), platform::Vec3{0.0f, 1.0f, 0.0f},
                             x);
}

void camorbit::CarDoors() {
  DoorsMode = DoorsMode == 0 ? 1 : 0;
}

void camorbit::CarLights() {
  LightsMode = LightsMode == 0 ? 1 : 0;
}

}  // namespace vondra
