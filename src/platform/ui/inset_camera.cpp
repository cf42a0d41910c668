#include "platform/ui/inset_camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace vondra::platform {

namespace {
// Shown, and under canvases that all draw (a canvas switched off hides its elements).
bool drawnElement(const GameObject& element) {
  if (!element.activeInHierarchy()) return false;
  for (const GameObject* at = &element; at != nullptr; at = at->parent())
    if (const auto* canvas = at->getComponent<Canvas>(); canvas != nullptr && !canvas->enabled())
      return false;
  return true;
}
}  // namespace

Camera* insetCamera(const Engine& engine) {
  for (Camera* camera : engine.componentsOf<Camera>())
    if (camera->isActiveAndEnabled() && camera->viewport != nullptr &&
        drawnElement(*camera->viewport))
      return camera;
  return nullptr;
}

}  // namespace vondra::platform
