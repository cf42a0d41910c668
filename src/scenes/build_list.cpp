/*
 * Pairs each scene name with the function that builds it, in the order that fixes the build
 * indices.
 */
#include "scenes/build_list.h"

#include "scenes/city/city_preview_scene.h"
#include "scenes/level_scenes.h"
#include "scenes/main_menu_scene.h"
#include "scenes/profile/profile_scene.h"
#include "scenes/proving_ground_scene.h"
#include "scenes/startup_scene.h"

namespace vondra::scenes {

// Position is the index, so inserting an entry shifts those after it; a scene's name and builder
// must stay together.
std::vector<platform::SceneEntry> buildList() {
  return {
      {kStartupScene, buildStartupScene},
      {kMainMenu, buildMainMenuScene},
      {kVondraWash, buildVondraWashScene},
      {kVondraStunt, buildVondraStuntScene},
      {kVondraParking, buildVondraParkingScene},
      {kRacingScene, buildRacingScene},
      {kProfile, buildProfileScene},
      {kProvingGround, buildProvingGroundScene},
      {kCityPreview, buildCityPreviewScene},
  };
}

}  // namespace vondra::scenes
