#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "state/scene_names.h"

namespace vondra::scenes {

// The scene names, as scenes::kMainMenu and the like.
using namespace scene_names;

// The build list: index 0 the start-up scene, 1 the menu, then the level scenes, the profile,
// the proving ground and the city preview last.
std::vector<platform::SceneEntry> buildList();

}  // namespace vondra::scenes
