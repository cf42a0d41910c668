/*
 * Copies the position of the guide's next target onto an object tagged "Target" on each update, so
 * that whatever looks for that tag follows the guide.
 */
#include "scenes/wayfinding/guide_destination.h"

#include "platform/vehicle/autopilot_guide.h"

namespace vondra::scenes {

const platform::TypeInfo& GuideDestination::staticType() {
  using D = GuideDestination;
  static const platform::TypeInfo type =
      platform::TypeBuilder<D>("GuideDestination").field("target", &D::target).build();
  return type;
}

void GuideDestination::onUpdate() {
  if (guide == nullptr || target == nullptr) return;
  // The target is moved, not replaced, so pointers to it stay good when the guide goes on to
  // another point.
  if (platform::GameObject* next = guide->nextTarget())
    target->transform().setPosition(next->transform().position());
}

GuideDestination& addGuideDestination(platform::Scene& scene, platform::GameObject& level,
                                      platform::AutopilotGuide& guide) {
  auto& destination = level.addComponent<GuideDestination>();
  destination.guide = &guide;
  destination.target = &scene.createObject("Destination", &level);
  destination.target->tag = "Target";
  return destination;
}

}  // namespace vondra::scenes
