#pragma once

#include "platform/core/handle.h"

namespace vondra::platform {

class GameObject;

// The currently selected UI element (a service: engine().service<Selection>()). Holds a handle,
// so a destroyed element reads as nothing selected.
class Selection {
 public:
  GameObject* current() const { return current_.get(); }
  void select(GameObject* object);

 private:
  Handle<GameObject> current_;
};

}  // namespace vondra::platform
