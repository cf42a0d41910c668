/*
 * Registers Text under its name, adding no operations or extra fields.
 */
#include "platform/ui/text.h"

namespace vondra::platform {

const TypeInfo& Text::staticType() {
  static const TypeInfo type = TypeBuilder<Text>("Text").build();
  return type;
}

}  // namespace vondra::platform
