#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vondra {
class GamePlay;
}

namespace vondra::scenes {

// What one level of a mode brings: its content (switched on by the director when the level is
// played), where the car starts, and the words the player reads for it.
struct LevelContent {
  platform::GameObject* content = nullptr;
  platform::GameObject* start = nullptr;
  std::string objective;  // on the objective panel as the level begins
  std::string help;       // on the help plaque
};

// The shared pieces a mode's level builder hangs its content on and wires to.
struct LevelSceneParts {
  platform::Scene& scene;
  GamePlay& director;
  platform::GameObject& levels;           // holds every level's content
  platform::GameObject& completePanel;    // "UI" child 0
  platform::GameObject& failedPanel;      // "UI" child 1
  platform::GameObject& controls;         // the game's own control panel
  platform::GameObject& drivingControls;  // tagged "DrvCanvas"
};

// One of the three level scenes the director serves ("VondraWash", "VondraStunt",
// "VondraParking"): what sets it apart from the other two.
struct LevelSceneDesign {
  std::string mode;  // "Wash", "Stunt" or "Parking"
  int levelCount = 0;
  // Seconds to complete each level, indexed by level number; entry 0 serves no stored level.
  std::vector<int> timeLimits;
  bool offersSkip = false;  // the Skip button, which writes the "Wash" unlock key
  // Builds level `number` (1 ..) under `parts.levels`.
  std::function<LevelContent(LevelSceneParts& parts, int number)> buildLevel;
  // Optional: what every level of the mode shares (places in the city, what the cars carry for
  // them), built once before the levels, with the cars in `parts.director.Cars`.
  std::function<void(LevelSceneParts& parts)> buildShared;
};

// The scene: the city, the six cars, the director, the timer, the interface root tagged "UI"
// (complete, failed, HUD, pause panels, then the objective, loading, level selection, settings,
// help plaques and message), the control panel, the driving controls, the cameras, music, the
// analytics reporter and the ad manager; then each level from the design.
void buildGamePlayScene(platform::Scene& scene, const LevelSceneDesign& design);

}  // namespace vondra::scenes
