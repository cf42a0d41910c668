#pragma once

namespace vondra::platform {

class Camera;
class Engine;

// The inset drawn over the main picture: the first made enabled camera on an active object whose
// viewport is set and drawn (shown, its canvases on). Null when there is none.
Camera* insetCamera(const Engine& engine);

}  // namespace vondra::platform
