#pragma once

#include <vector>

#include "platform/core/engine.h"

namespace vondra {
class set_controls;
}

namespace vondra::scenes {

class Minimap;

// The minimap of a level or race scene: its overhead camera, its picture on `hud` (right of
// the car, above the pedals, clear of the banner strip and the driving controls) with the
// icons, and its row on the level options panel that `options` opens. `opponents` are the cars
// marked as rivals. On the driving controls' canvas, it goes with them: away while a panel is
// up, the results' or the options'.
Minimap& buildMinimap(platform::Scene& scene, platform::GameObject& hud,
                      const set_controls& options,
                      const std::vector<platform::GameObject*>& opponents = {});

}  // namespace vondra::scenes
