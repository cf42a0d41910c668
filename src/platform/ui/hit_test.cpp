/*
 * Finds the UI object a pointer reaches. uiDrawOrder() gathers the canvases of the active and
 * persistent scenes, sorts them and flattens their branches into one list. hitTest() walks that
 * list from its end, so the first object that can take the pointer and contains the point decides.
 * The list is rebuilt on each call, so it follows changes to the hierarchy at once.
 */
#include "platform/ui/hit_test.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/interaction.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"

namespace vondra::platform {

namespace {
bool drawn(const GameObject& object) {
  return object.activeInHierarchy() && !object.released();
}

// Root-most canvases, depth first through the scene's roots.
void collectCanvases(const GameObject& object, std::vector<const Canvas*>& canvases) {
  if (!drawn(object)) return;
  if (const Canvas* canvas = object.getComponent<Canvas>()) {
    // A disabled canvas still ends the descent, so its whole branch is left out, enabled canvases
    // nested in it included.
    if (canvas->enabled()) canvases.push_back(canvas);
    return;  // anything below belongs to this canvas
  }
  for (const GameObject* child : object.children()) collectCanvases(*child, canvases);
}

void collectElements(GameObject& object, std::vector<GameObject*>& order) {
  if (!drawn(object)) return;
  order.push_back(&object);
  for (GameObject* child : object.children()) collectElements(*child, order);
}

template <class Control>
bool usableControl(const GameObject& object) {
  // Looks at every control of the type, so a disabled first one does not hide a usable second.
  for (const Control* control : object.getComponents<Control>())
    if (canBeHit(*control, control->interactable)) return true;
  return false;
}
}  // namespace

std::vector<GameObject*> uiDrawOrder(const Engine& engine) {
  std::vector<const Canvas*> canvases;
  for (const Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
    for (const GameObject* root : scene->roots()) collectCanvases(*root, canvases);
  // The sort has to be stable: orders 0 (A), 5 (B), 0 (C) must give A, C, B, with A still before
  // C.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  std::vector<GameObject*> order;
  for (const Canvas* canvas : canvases) collectElements(canvas->gameObject(), order);
  return order;
}

GameObject* hitTest(const Engine& engine, Vec2 screenPoint, Vec2 screenSize) {
  const std::vector<GameObject*> order = uiDrawOrder(engine);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject& object = **it;
    const bool control = usableControl<Button>(object) || usableControl<Toggle>(object) ||
                         usableControl<InputField>(object);
    const Image* picture = object.getComponent<Image>();
    const bool catches = picture != nullptr && picture->enabled() && picture->raycastTarget &&
                         groupsBlockRaycasts(object);
    if (!control && !catches) continue;
    if (!screenRectOf(object, screenSize).contains(screenPoint)) continue;
    // A catching picture ends the search with null, while an object that has both a usable control
    // and such a picture counts as the control. With a button, a shade over it and a text on top,
    // the text is skipped and the shade hides the button.
    return control ? &object : nullptr;
  }
  return nullptr;
}

}  // namespace vondra::platform
