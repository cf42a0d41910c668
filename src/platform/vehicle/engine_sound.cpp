#include "platform/vehicle/engine_sound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/wheel_slip.h"

namespace vondra::platform {

namespace {
// The engine's clip at pitch 1 hums at about 52 Hz: a slow idle below it, a high whine above.
constexpr float kIdlePitch = 0.8f;
constexpr float kSpeedPitch = 1.6f;
constexpr float kLoadPitch = 0.25f;
// The revs follow the car in about this long, so a gear of sound never jumps.
constexpr float kPitchSeconds = 0.15f;
// A skid this strong starts the squeal; it sounds once a skid, and not again for a while.
constexpr float kSquealFrom = 0.5f;
constexpr float kSquealPause = 0.8f;
}  // namespace

float enginePitch(float speedShare, float load) {
  const float speed = std::isfinite(speedShare) ? std::clamp(speedShare, 0.0f, 1.0f) : 0.0f;
  const float pull = std::isfinite(load) ? std::clamp(load, 0.0f, 1.0f) : 0.0f;
  // Quick to rise at first, as low gears rev up, then steadier.
  return kIdlePitch + kSpeedPitch * std::pow(speed, 0.7f) + kLoadPitch * pull;
}

const TypeInfo& EngineSound::staticType() {
  using C = EngineSound;
  static const TypeInfo type = TypeBuilder<C>("EngineSound")
                                   .field("engineSource", &C::engineSource)
                                   .field("squealSource", &C::squealSource)
                                   .field("cars", &C::cars)
                                   .build();
  return type;
}

CarController* EngineSound::heard() const {
  for (CarController* car : cars)
    if (car != nullptr && car->isActiveAndEnabled()) return car;
  return nullptr;
}

void EngineSound::onUpdate() {
  const float seconds = engine().time().unscaledDeltaTime;
  const CarController* car = heard();
  float speedShare = 0.0f;
  float load = 0.0f;
  float skid = 0.0f;
  if (car != nullptr) {
    speedShare = car->maxSpeed > 0.0f ? std::abs(car->forwardSpeed()) / car->maxSpeed : 0.0f;
    load = std::abs(car->throttle);
    for (const WheelCollider* wheel : car->wheels)
      if (wheel != nullptr)
        skid = std::max(skid, skidStrength(wheelSlipOf(*car, *wheel), car->brake));
  }
  if (engineSource != nullptr) {
    if (engineVolume_ < 0.0f) engineVolume_ = engineSource->volume;
    const float wanted = enginePitch(speedShare, load);
    const float follow = seconds > 0.0f ? std::min(1.0f, seconds / kPitchSeconds) : 0.0f;
    pitch_ = pitch_ < 0.0f ? wanted : pitch_ + (wanted - pitch_) * follow;
    engineSource->pitch = pitch_;
    // About as loud as its source says at idle, louder as it works harder.
    engineSource->volume =
        std::min(1.0f, engineVolume_ * (0.9f + 0.3f * load + 0.2f * std::min(speedShare, 1.0f)));
  }
  if (squealSource == nullptr) return;
  if (engineSource != nullptr) squealSource->mute = engineSource->mute;
  if (squealVolume_ < 0.0f) squealVolume_ = squealSource->volume;
  squealWait_ = std::max(0.0f, squealWait_ - seconds);
  const bool skidding = skid >= kSquealFrom;
  if (skidding && !skidding_ && squealWait_ <= 0.0f) {
    squealSource->volume = squealVolume_ * std::min(1.0f, 0.6f + 0.4f * skid);
    squealSource->play();
    squealWait_ = kSquealPause;
  }
  skidding_ = skidding;
}

}  // namespace vondra::platform
