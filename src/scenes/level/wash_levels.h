#pragma once

#include <vector>

#include "scenes/level/level_scene.h"

namespace vondra::scenes {

// The "Wash" mode: twelve levels, each a drive from a street of the city through the mud pit
// and the wash bay, then to the fuel pump, the tire shop or both as the level's number asks,
// and into the parking bay.
LevelSceneDesign washDesign();

// The stations a Wash level visits after the wash, in order, by level number.
enum class WashTask { Fuel, Tires };
std::vector<WashTask> washRoute(int level);

}  // namespace vondra::scenes
