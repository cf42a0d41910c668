#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class Rigidbody;
}

namespace vondra::service {

// The steps the service stations share. Each one that finds nothing to act on (an unset field,
// an object missing by name) writes one line naming the component (platform/core/step_log.h) and
// skips that step only, so the rest of a sequence still runs.

// Puts the owner's object at the world position and rotation of `marker` (its field `field`).
void placeAt(platform::Component& owner, const platform::GameObject* marker,
             std::string_view field);

// Freezes (kinematic) or releases the rigid body on the owner's own object.
void setFrozen(platform::Component& owner, bool frozen);

// Switches a component on or off, the component being a field named `field`.
void setEnabled(platform::Component& owner, platform::Component* component, bool enabled,
                std::string_view field);

// Switches the T on the active object named `name` on or off; see platform::findOrLog.
template <class T>
void setEnabledByName(platform::Component& owner, std::string_view name, bool enabled,
                      bool inChildren = false) {
  if (T* component = platform::findOrLog<T>(owner, name, inChildren))
    component->setEnabled(enabled);
}

}  // namespace vondra::service
