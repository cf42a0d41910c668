#include "scenes/main_menu_scene.h"

#include "scenes/main_menu/main_menu_content.h"
#include "scenes/parts/ads_manager_object.h"

namespace vondra::scenes {

void buildMainMenuScene(platform::Scene& scene) {
  // Removes itself when the manager of the start-up scene survives; serves a run started here.
  addAdsManager(scene);
  buildMainMenuContent(scene);
}

}  // namespace vondra::scenes
