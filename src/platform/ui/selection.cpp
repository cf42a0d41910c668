/*
 * Stores the selection as a handle to the object; passing null stores an empty handle instead.
 */
#include "platform/ui/selection.h"

#include "platform/core/game_object.h"

namespace vondra::platform {

void Selection::select(GameObject* object) {
  current_ = object != nullptr ? object->handle() : Handle<GameObject>();
}

}  // namespace vondra::platform
