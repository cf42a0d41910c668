/*
 * Registers the type by name alone, with no fields added to it.
 */
#include "platform/vehicle/autopilot_guide.h"

namespace vondra::platform {

const TypeInfo& AutopilotGuide::staticType() {
  static const TypeInfo type = TypeBuilder<AutopilotGuide>("AutopilotGuide").build();
  return type;
}

}  // namespace vondra::platform
