/*
 * Works out the combined effect of the enabled groups on an object and its ancestors. The three
 * queries share one upward walk, and each folds it into a single value, starting from the answer
 * for no groups at all: opaque, interaction allowed, raycasts blocked.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

namespace vondra::platform {

const TypeInfo& CanvasGroup::staticType() {
  static const TypeInfo type = TypeBuilder<CanvasGroup>("CanvasGroup").build();
  return type;
}

namespace {
template <class Visit>
void forEachEnabledGroup(const GameObject& object, Visit visit) {
  // Starts at the object itself, and visits each enabled group when one object carries several.
  for (const GameObject* o = &object; o != nullptr; o = o->parent())
    for (const CanvasGroup* group : o->getComponents<CanvasGroup>())
      if (group->enabled()) visit(*group);
}
}  // namespace

float groupAlpha(const GameObject& object) {
  float alpha = 1.0f;
  // Each factor is held to 0..1 before multiplying, so a group set to 2 counts as 1 and cannot
  // cancel a parent's 0.5.
  forEachEnabledGroup(object, [&](const CanvasGroup& g) {
    // A NaN alpha hides the branch rather than poisoning the renderer.
    alpha *= g.alpha > 0.0f ? std::min(g.alpha, 1.0f) : 0.0f;
  });
  return alpha;
}

bool groupsAllowInteraction(const GameObject& object) {
  bool allowed = true;
  forEachEnabledGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool groupsBlockRaycasts(const GameObject& object) {
  bool blocks = true;
  forEachEnabledGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace vondra::platform
