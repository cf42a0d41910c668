/*
 * Releases a set of held balls when a collider tagged "bus" enters the trigger.
 */
#include "race/gravity_activator.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace vondra {

const platform::TypeInfo& gravity_activator::staticType() {
  using G = gravity_activator;
  static const platform::TypeInfo type =
      platform::TypeBuilder<G>("gravity_activator").field("balls", &G::balls).build();
  return type;
}

void gravity_activator::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "bus") return;
  for (std::size_t i = 0; i < balls.size(); ++i) {
    platform::GameObject* ball = balls[i];
    // A null entry and an object with no rigid body both give null here, so such an entry is
    // logged by its index and the remaining balls are still released.
    auto* body = ball != nullptr ? ball->getComponent<platform::Rigidbody>() : nullptr;
    if (body == nullptr) {
      platform::logStep(*this,
                        "balls[" + std::to_string(i) + "] has no rigid body; it is not released");
      continue;
    }
    // A kinematic body is not moved by gravity or forces; clearing the flag hands it to the
    // physics simulation.
    body->isKinematic = false;
  }
}

}  // namespace vondra
