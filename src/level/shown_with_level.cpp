/*
 * Switches a list of objects on and off together with the component itself, skipping empty
 * entries.
 */
#include "level/shown_with_level.h"

#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& ShownWithLevel::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<ShownWithLevel>("ShownWithLevel")
                                             .field("shown", &ShownWithLevel::shown)
                                             .build();
  return type;
}

void ShownWithLevel::onEnable() {
  for (platform::GameObject* object : shown)
    if (object != nullptr) object->setActive(true);
}

void ShownWithLevel::onDisable() {
  // While an object's scene is being unloaded it is left alone, since hiding it then would serve
  // no purpose.
  for (platform::GameObject* object : shown)
    if (object != nullptr && !object->scene().unloading()) object->setActive(false);
}

}  // namespace vondra
