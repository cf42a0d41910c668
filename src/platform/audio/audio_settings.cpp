/*
 * Clamps assigned values to 0..1.
 */
#include "platform/audio/audio_settings.h"

namespace vondra::platform {

UnitInterval& UnitInterval::operator=(float value) {
  // Negated so that NaN, which fails every comparison, lands here too.
  if (!(value > 0.0f))
    value_ = 0.0f;
  else if (value > 1.0f)
    value_ = 1.0f;
  else
    value_ = value;
  return *this;
}

}  // namespace vondra::platform
