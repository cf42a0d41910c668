#pragma once

#include <vector>

#include "platform/core/component.h"

namespace vondra::platform {

class AudioSource;
class CarController;

// The pitch of a running engine heard at `speedShare` of the car's top speed (0..1) with
// `load` of its throttle (0..1): an idle at rest, rising with the wheels' speed and, a little,
// with the foot on the pedal. Inputs outside 0..1 count as their nearest end.
float enginePitch(float speedShare, float load);

// The sound of the car the player drives: each frame it pitches the looping `engineSource`
// with the speed and the load of the first car of `cars` that is shown, and plays the short
// `squealSource` when a tyre of that car starts to skid. The squeal is muted whenever the engine
// is, so the game's sound switch, which mutes the engine's sound, holds for both.
class EngineSound : public Component {
  VONDRA_COMPONENT(EngineSound)
 public:
  AudioSource* engineSource = nullptr;
  AudioSource* squealSource = nullptr;
  std::vector<CarController*> cars;

  void onUpdate() override;

 private:
  CarController* heard() const;
  float pitch_ = -1.0f;         // below 0 until the first frame
  float engineVolume_ = -1.0f;  // the engine source's own volume, taken once
  float squealVolume_ = -1.0f;
  float squealWait_ = 0.0f;  // seconds before the squeal may start again
  bool skidding_ = false;
};

}  // namespace vondra::platform
