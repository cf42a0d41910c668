#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vondra {
class LevelButtonStars;
}

namespace vondra::scenes {

// A row of three small stars along the foot of a level button, centred at `centre` in the
// button, showing what level `levelNumber` of `mode` (empty: the stored "Mode") has earned.
LevelButtonStars& addLevelButtonStars(platform::Scene& scene, platform::GameObject& button,
                                      int levelNumber, std::string mode, platform::Vec2 centre,
                                      float starSize);

}  // namespace vondra::scenes
