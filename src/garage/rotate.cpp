/*
 * Scales a per-axis turn by the frame's time and hands it to spinLocal.
 */
#include "garage/rotate.h"

#include "garage/spin.h"
#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& rotate::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<rotate>("rotate")
                                             .scalar("rotationSpeed", &rotate::rotationSpeed)
                                             .build();
  return type;
}

void rotate::onUpdate() {
  // A rotat of 1 at speed 90 turns 1.8 degrees in 0.02 s.
  spinLocal(transform(), rotat * rotationSpeed * engine().time().deltaTime);
}

}  // namespace vondra
