#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// Everything of the menu scene: the garage and showroom, the panels, the loading screens, the
// menu controller with its music, and the analytics reporter.
void buildMainMenuContent(platform::Scene& scene);

}  // namespace vondra::scenes
