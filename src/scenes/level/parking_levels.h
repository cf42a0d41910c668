#pragma once

#include "scenes/level/level_scene.h"

namespace vondra::scenes {

// The "Parking" mode: ten levels on the city's parking course, each a drive round hazards and
// other cars into a goal bay, growing harder (tighter bays, more traffic, less time).
LevelSceneDesign parkingDesign();

}  // namespace vondra::scenes
