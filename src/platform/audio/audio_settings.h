#pragma once

namespace vondra::platform {

// A float that always stays in 0..1 (NaN becomes 0), however it is set.
class UnitInterval {
 public:
  UnitInterval(float value = 1.0f) { *this = value; }  // NOLINT: reads like a plain float
  UnitInterval& operator=(float value);
  operator float() const { return value_; }  // NOLINT

 private:
  float value_ = 1.0f;
};

// The sound of the whole game (a service: engine().service<AudioSettings>()).
class AudioSettings {
 public:
  UnitInterval volume = 1.0f;  // every source's volume is multiplied by it
  bool paused = false;         // while set, nothing plays on
};

}  // namespace vondra::platform
