/*
 * Registers the Camera type and picks the main camera in one pass, tracking the best tagged camera
 * and the best of all together.
 */
#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace vondra::platform {

const TypeInfo& Camera::staticType() {
  static const TypeInfo type = TypeBuilder<Camera>("Camera").build();
  return type;
}

Camera* Camera::main(const Engine& engine) {
  Camera* bestTagged = nullptr;
  Camera* bestAny = nullptr;
  for (Camera* camera : engine.componentsOf<Camera>()) {
    if (!camera->isActiveAndEnabled() || camera->viewport != nullptr) continue;
    // The strict comparison leaves a tie with the camera listed first.
    if (bestAny == nullptr || camera->depth > bestAny->depth) bestAny = camera;
    if (camera->gameObject().tag == "MainCamera" &&
        (bestTagged == nullptr || camera->depth > bestTagged->depth))
      bestTagged = camera;
  }
  return bestTagged != nullptr ? bestTagged : bestAny;
}

}  // namespace vondra::platform
