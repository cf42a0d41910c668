#include "platform/vehicle/driving_controls.h"

namespace vondra::platform {

const TypeInfo& DrivingControls::staticType() {
  static const TypeInfo type = TypeBuilder<DrivingControls>("DrivingControls").build();
  return type;
}

}  // namespace vondra::platform
