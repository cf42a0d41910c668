#include "scenes/main_menu_scene.h"

namespace vondra::scenes {

void buildMainMenuScene(platform::Scene& /*scene*/) {}

}  // namespace vondra::scenes
