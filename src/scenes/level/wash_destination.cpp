#include "scenes/level/wash_destination.h"

#include "platform/core/engine.h"
#include "scenes/level/wash_guide.h"

namespace vondra::scenes {

const platform::TypeInfo& WashDestination::staticType() {
  using D = WashDestination;
  static const platform::TypeInfo type =
      platform::TypeBuilder<D>("WashDestination").field("target", &D::target).build();
  return type;
}

void WashDestination::onUpdate() {
  if (guide == nullptr || target == nullptr) return;
  // Nothing to drive to while a station holds the car: the arrow keeps its last point.
  if (platform::GameObject* next = guide->nextTarget())
    target->transform().setPosition(next->transform().position());
}

}  // namespace vondra::scenes
