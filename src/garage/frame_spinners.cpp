/*
 * Defines a family of components that differ only in their turn per frame. The macro writes both
 * methods for each type, registering it under its own class name and passing its three angles to
 * spinLocal.
 */
#include "garage/frame_spinners.h"

#include "garage/spin.h"

namespace vondra {

// Each spinner: its registration and its fixed step of degrees about x, y and z per frame.
#define VONDRA_FRAME_SPINNER(Type, x, y, z)                                            \
  const platform::TypeInfo& Type::staticType() {                                       \
    static const platform::TypeInfo type = platform::TypeBuilder<Type>(#Type).build(); \
    return type;                                                                       \
  }                                                                                    \
  void Type::onUpdate() {                                                              \
    spinLocal(transform(), {x, y, z});                                                 \
  }

// No frame time enters the step: 20 degrees a frame is 1200 a second at 60 frames and 600 at 30. A
// negative angle turns the other way.
VONDRA_FRAME_SPINNER(rotater, 0.0f, 20.0f, 0.0f)
VONDRA_FRAME_SPINNER(rotaterx, 0.0f, 20.0f, 0.0f)
VONDRA_FRAME_SPINNER(rotater1, 20.0f, 0.0f, 0.0f)
VONDRA_FRAME_SPINNER(Rotatetire, 20.0f, 0.0f, 0.0f)
VONDRA_FRAME_SPINNER(RotateTireChange, 0.0f, 10.0f, 0.0f)
VONDRA_FRAME_SPINNER(rotator, 0.0f, 1.0f, 0.0f)
VONDRA_FRAME_SPINNER(rotater2, 0.0f, -1.0f, 0.0f)

#undef VONDRA_FRAME_SPINNER

}  // namespace vondra
