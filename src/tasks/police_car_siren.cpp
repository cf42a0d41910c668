/*
 * Starts the siren when a collider on an object tagged "police" enters the trigger and stops it
 * when one leaves. The tag is tested first, so other traffic does nothing, and an unset `siren` is
 * logged at each police contact instead.
 */
#include "tasks/police_car_siren.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"

namespace vondra {

const platform::TypeInfo& PoliceCarSiren::staticType() {
  using P = PoliceCarSiren;
  static const platform::TypeInfo type =
      platform::TypeBuilder<P>("PoliceCarSiren").field("siren", &P::siren).build();
  return type;
}

void PoliceCarSiren::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "police") return;
  if (siren != nullptr)
    siren->play();
  else
    platform::logUnset(*this, "siren");
}

void PoliceCarSiren::onTriggerExit(platform::Collider& other) {
  if (other.gameObject().tag != "police") return;
  if (siren != nullptr)
    siren->stop();
  else
    platform::logUnset(*this, "siren");
}

}  // namespace vondra
