/*
 * Describes the component by name alone; the description is built once, on first call.
 */
#include "level/fail_reason.h"

#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& FailReason::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<FailReason>("FailReason").build();
  return type;
}

}  // namespace vondra
