/*
 * Small scene changes for the service stations, each checking its own target and reporting through
 * skipped, so callers can chain them without null tests.
 */
#include "tasks/service_steps.h"

#include "platform/physics/rigidbody.h"

namespace vondra::service {

void skipped(platform::Component& owner, std::string_view what) {
  // The name comes from the owner's type info, so one shared function still logs the station that
  // called it.
  owner.engine().log().write(owner.typeInfo().name + ": " + std::string(what) + "; step skipped");
}

void setShown(platform::Component& owner, platform::GameObject* object, bool shown,
              std::string_view field) {
  if (object != nullptr)
    object->setActive(shown);
  else
    skipped(owner, std::string(field) + " is not set");
}

void placeAt(platform::Component& owner, const platform::GameObject* marker,
             std::string_view field) {
  if (marker == nullptr) {
    skipped(owner, std::string(field) + " is not set");
    return;
  }
  // It is the owner's own object that moves; the marker is only read.
  platform::Transform& place = owner.transform();
  place.setPosition(marker->transform().position());
  place.setRotation(marker->transform().rotation());
}

void setFrozen(platform::Component& owner, bool frozen) {
  // Looks on the owner's object itself, not on its parents or children.
  if (auto* body = owner.getComponent<platform::Rigidbody>())
    body->isKinematic = frozen;
  else
    skipped(owner, "no rigid body on " + owner.gameObject().name);
}

void setEnabled(platform::Component& owner, platform::Component* component, bool enabled,
                std::string_view field) {
  if (component != nullptr)
    component->setEnabled(enabled);
  else
    skipped(owner, std::string(field) + " is not set");
}

}  // namespace vondra::service
