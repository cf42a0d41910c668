#pragma once

#include "platform/core/scene.h"
#include "scenes/race/racing_scene.h"

namespace vondra::scenes {

// The four level scenes, one per game mode ("RacingScene": scenes/race/racing_scene.h).
void buildVondraWashScene(platform::Scene& scene);
void buildVondraStuntScene(platform::Scene& scene);
void buildVondraParkingScene(platform::Scene& scene);

}  // namespace vondra::scenes
