/*
 * Pairs the shared game-play scene builder with one mode's design per function, so a mode's own
 * levels and rules belong in its design, not here.
 */
#include "scenes/level_scenes.h"

#include "scenes/level/level_scene.h"
#include "scenes/level/parking_levels.h"
#include "scenes/level/wash_levels.h"
#include "scenes/stunt/stunt_levels.h"

namespace vondra::scenes {

void buildVondraWashScene(platform::Scene& scene) {
  buildGamePlayScene(scene, washDesign());
}

void buildVondraStuntScene(platform::Scene& scene) {
  buildGamePlayScene(scene, stuntDesign());
}

void buildVondraParkingScene(platform::Scene& scene) {
  buildGamePlayScene(scene, parkingDesign());
}

}  // namespace vondra::scenes
