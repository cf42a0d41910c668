#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// The menu: its panels come with the menu's components; for now the scene holds its camera.
void buildMainMenuScene(platform::Scene& scene);

}  // namespace vondra::scenes
