#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// The four level scenes, one per game mode.
void buildVondraWashScene(platform::Scene& scene);
void buildVondraStuntScene(platform::Scene& scene);
void buildVondraParkingScene(platform::Scene& scene);
void buildRacingScene(platform::Scene& scene);

}  // namespace vondra::scenes
