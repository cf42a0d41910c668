#include "scenes/level_scenes.h"

namespace vondra::scenes {

void buildVondraWashScene(platform::Scene& /*scene*/) {}
void buildVondraStuntScene(platform::Scene& /*scene*/) {}
void buildVondraParkingScene(platform::Scene& /*scene*/) {}
void buildRacingScene(platform::Scene& /*scene*/) {}

}  // namespace vondra::scenes
