/*
 * Builds the light's type record on first use, listing no fields.
 */
#include "platform/render/light.h"

namespace vondra::platform {

const TypeInfo& Light::staticType() {
  static const TypeInfo type = TypeBuilder<Light>("Light").build();
  return type;
}

}  // namespace vondra::platform
