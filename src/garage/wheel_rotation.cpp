/*
 * Turns its object at a fixed rate through spinLocal.
 */
#include "garage/wheel_rotation.h"

#include "garage/spin.h"
#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& WheelRotation::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<WheelRotation>("WheelRotation").build();
  return type;
}

void WheelRotation::onUpdate() {
  // Scaled by frame time: 0.02 s gives 10 degrees.
  spinLocal(transform(), {kDegreesPerSecond * engine().time().deltaTime, 0.0f, 0.0f});
}

}  // namespace vondra
