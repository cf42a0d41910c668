#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// The first scene: the game id, the consent panels and the splash.
void buildStartupScene(platform::Scene& scene);

}  // namespace vondra::scenes
