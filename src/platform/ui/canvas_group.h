#pragma once

#include "platform/core/component.h"

namespace vondra::platform {

// Fades and gates a whole branch of the interface. Groups nest: the alphas multiply, and one
// group that is not interactable (or does not block raycasts) is enough to switch that off for
// everything below it. A disabled group has no effect.
class CanvasGroup : public Component {
  VONDRA_COMPONENT(CanvasGroup)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// What the enabled groups on `object` and its parents allow.
float groupAlpha(const GameObject& object);
bool groupsAllowInteraction(const GameObject& object);
bool groupsBlockRaycasts(const GameObject& object);

}  // namespace vondra::platform
