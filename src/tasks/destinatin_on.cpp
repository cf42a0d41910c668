/*
 * Shows the destination object when a collider whose own object is tagged "body" enters the zone;
 * other colliders have no effect.
 */
#include "tasks/destinatin_on.h"

#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"

namespace vondra {

const platform::TypeInfo& DestinatinOn::staticType() {
  using D = DestinatinOn;
  static const platform::TypeInfo type =
      platform::TypeBuilder<D>("DestinatinOn").field("destination", &D::destination).build();
  return type;
}

void DestinatinOn::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "body") return;
  // Nothing here hides it again when the car leaves.
  platform::showOrLog(*this, destination, true, "destination");
}

}  // namespace vondra
