#pragma once

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"

namespace vondra {
class GamePlay;
class TimeController;
}  // namespace vondra

namespace vondra::scenes {

struct LevelSceneDesign;

// The pieces of a level scene the builder's parts hand each other while it is built.
struct LevelSceneBuild {
  platform::Scene& scene;
  const LevelSceneDesign& design;
  GamePlay& director;
  TimeController& timer;
  platform::GameObject* ui = nullptr;              // the interface root tagged "UI"
  platform::GameObject* hud = nullptr;             // "UI" child 2
  platform::GameObject* settings = nullptr;        // the settings panel
  platform::GameObject* settingsButton = nullptr;  // opens it, on the control panel
  platform::GameObject* objectives = nullptr;      // the objective panel's per-level texts
  platform::GameObject* helpHolder = nullptr;      // holds the help plaques
};

// The interface root and its panels: complete, failed, HUD and pause (children 0 to 3), then
// the objective, loading, level selection, settings, help plaques and the engine hint.
void buildLevelInterface(LevelSceneBuild& build);
// The game's control panel (engine, seat lock, help, music, settings) and the on-screen driving
// controls tagged "DrvCanvas".
void buildLevelControls(LevelSceneBuild& build);
// The objective text and the help plaque of level `number`, under the interface; returned so the
// level's content can show its objective while it is on.
platform::GameObject& addLevelWords(LevelSceneBuild& build, int number,
                                    const std::string& objective, const std::string& help);

}  // namespace vondra::scenes
