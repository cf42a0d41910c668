/*
 * Switches off the listed objects each time the panel is enabled; nothing here switches them on
 * again.
 */
#include "level/result_panel.h"

#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& ResultPanel::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<ResultPanel>("ResultPanel")
                                             .field("closes", &ResultPanel::closes)
                                             .build();
  return type;
}

void ResultPanel::onEnable() {
  // Empty entries and objects already off are passed over.
  for (platform::GameObject* object : closes)
    if (object != nullptr && object->activeSelf()) object->setActive(false);
}

}  // namespace vondra
