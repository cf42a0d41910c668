/*
 * Registers Canvas under its name, adding no operations or extra fields.
 */
#include "platform/ui/canvas.h"

namespace vondra::platform {

const TypeInfo& Canvas::staticType() {
  static const TypeInfo type = TypeBuilder<Canvas>("Canvas").build();
  return type;
}

}  // namespace vondra::platform
