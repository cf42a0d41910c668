#pragma once

#include "scenes/level/level_scene.h"

namespace vondra::scenes {

// The "Stunt" mode of the level scene "VondraStunt": eight tracks over the city, each ending
// in its final zone, with checkpoint gates, coins, ball traps and obstacles, and a hit limit on
// the harder ones.
LevelSceneDesign stuntDesign();

}  // namespace vondra::scenes
