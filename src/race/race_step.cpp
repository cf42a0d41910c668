/*
 * Lets race components carry on when a scene reference is missing: the null check sits in one
 * place, and the log line names the component type and the field.
 */
#include "race/race_step.h"

#include <string>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace vondra {

void raceLog(const platform::Component& owner, std::string_view line) {
  owner.engine().log().write(owner.typeInfo().name + ": " + std::string(line));
}

void setShownOrLog(const platform::Component& owner, platform::GameObject* object, bool shown,
                   std::string_view field) {
  if (object == nullptr) {
    raceLog(owner, std::string(field) + " is not set; step skipped");
    return;
  }
  object->setActive(shown);
}

}  // namespace vondra
