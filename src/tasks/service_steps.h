#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace vondra::platform {
class Rigidbody;
}

namespace vondra::service {

// The steps the service stations share. Each one that finds nothing to act on (an unset field,
// an object missing by name) writes one line naming the component and skips that step only, so
// the rest of a sequence still runs.

// Shows or hides `object`, the component's field named `field`.
void setShown(platform::Component& owner, platform::GameObject* object, bool shown,
              std::string_view field);

// Puts the owner's object at the world position and rotation of `marker` (its field `field`).
void placeAt(platform::Component& owner, const platform::GameObject* marker,
             std::string_view field);

// Freezes (kinematic) or releases the rigid body on the owner's own object.
void setFrozen(platform::Component& owner, bool frozen);

// Switches a component on or off, the component being a field named `field`.
void setEnabled(platform::Component& owner, platform::Component* component, bool enabled,
                std::string_view field);

// The component of type T on the active object named `name` (T found in its children as well
// when `inChildren`), or null after one log line.
template <class T>
T* findByName(platform::Component& owner, std::string_view name, bool inChildren = false) {
  platform::GameObject* object = owner.engine().find(name);
  T* found = nullptr;
  if (object != nullptr)
    found = inChildren ? object->getComponentInChildren<T>() : object->getComponent<T>();
  if (found == nullptr)
    owner.engine().log().write(
        owner.typeInfo().name + ": no " + T::staticType().name +
        (object == nullptr ? " (no active object named \"" : " on the object named \"") +
        std::string(name) + "\"); step skipped");
  return found;
}

// Switches the T on the active object named `name` on or off; see findByName.
template <class T>
void setEnabledByName(platform::Component& owner, std::string_view name, bool enabled,
                      bool inChildren = false) {
  if (T* component = findByName<T>(owner, name, inChildren)) component->setEnabled(enabled);
}

// Writes "<component>: <what>; step skipped".
void skipped(platform::Component& owner, std::string_view what);

}  // namespace vondra::service
