/*
 * Single steps that the timed sequences of the service stations call one after another; each acts
 * at once and keeps no state between calls.
 */
#include "tasks/service_steps.h"

#include "platform/physics/rigidbody.h"

namespace vondra::service {

void placeAt(platform::Component& owner, const platform::GameObject* marker,
             std::string_view field) {
  if (marker == nullptr) {
    platform::logUnset(owner, field);
    return;
  }
  platform::Transform& place = owner.transform();
  place.setPosition(marker->transform().position());
  place.setRotation(marker->transform().rotation());
}

// The body is looked up on each call and nothing releases it later by itself, so a caller that
// freezes must also make the releasing call.
void setFrozen(platform::Component& owner, bool frozen) {
  if (auto* body = owner.getComponent<platform::Rigidbody>())
    body->isKinematic = frozen;
  else
    platform::logSkipped(owner, "no rigid body on " + owner.gameObject().name);
}

void setEnabled(platform::Component& owner, platform::Component* component, bool enabled,
                std::string_view field) {
  if (component != nullptr)
    component->setEnabled(enabled);
  else
    platform::logUnset(owner, field);
}

}  // namespace vondra::service
