#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

class Engine;

// Looks along its object's forward axis; the renderer draws the scene through the main camera.
class Camera : public Component {
  VONDRA_COMPONENT(Camera)
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  float depth = 0.0f;
  Color background{0.0f, 0.0f, 0.0f, 1.0f};
  // When set, an inset: the camera draws over the main picture, into that interface element's
  // rectangle while the element is shown, plainly (coarse round shapes, no shadows, no sky), and
  // is never the main camera.
  GameObject* viewport = nullptr;

  // The camera the scene is seen through: among the enabled cameras on active objects, those
  // tagged "MainCamera" if there are any, else all of them; of these the highest depth, the
  // first made on a tie. Null when there is none.
  static Camera* main(const Engine& engine);
  // The inset drawn over it is found by insetCamera (platform/ui/inset_camera.h): whether its
  // viewport is drawn is the interface's to say.
};

}  // namespace vondra::platform
