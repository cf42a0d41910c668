/*
 * Combines a control's own state with that of the canvas groups around it. canBeHit() builds on
 * canInteract(), so it can only be stricter.
 */
#include "platform/ui/interaction.h"

#include "platform/core/component.h"
#include "platform/ui/canvas_group.h"

namespace vondra::platform {

bool canInteract(const Component& control, bool interactable) {
  return interactable && control.isActiveAndEnabled() &&
         groupsAllowInteraction(control.gameObject());
}

bool canBeHit(const Component& control, bool interactable) {
  return canInteract(control, interactable) && groupsBlockRaycasts(control.gameObject());
}

}  // namespace vondra::platform
