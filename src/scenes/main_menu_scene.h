#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// The menu scene.
void buildMainMenuScene(platform::Scene& scene);

}  // namespace vondra::scenes
