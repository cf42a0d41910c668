// The level's own control panel and the on-screen driving controls: made before the interface
// root, so every panel is drawn over them.

#include <string>

#include "level/game_play.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "race/time_controller.h"
#include "scenes/level/level_panels.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/level_scene_parts.h"
#include "scenes/main_menu/menu_pictures.h"
#include "scenes/main_menu/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

using level_colours::kWhite;
const Color kPanelButton{0.15f, 0.45f, 0.8f, 0.9f};

void buildDrivingControls(LevelSceneBuild& build) {
  GameObject& canvas = canvasObject(build.scene, "DrvCanvas");
  canvas.tag = "DrvCanvas";
  // Pedals on the right under the thumb, steering on the left, all along the bottom.
  addDrivingButtons(build.scene, canvas);
  // Pausing belongs to driving: once the level is over (the controls are taken away) it cannot
  // freeze the way to the next level.
  GameObject& pause = colourButton(build.scene, canvas, "Pause", {70.0f, kHudRowY}, {84.0f, 64.0f},
                                   "II", kPanelButton);
  bindButton(pause, build.director, "Pause");
  build.timer.buttonPaused = &pause;
  // The player drives once the level's task has been read.
  canvas.setActive(false);
  build.director.DrvCanvas = &canvas;
  build.timer.player1 = &canvas;
}

void buildControlPanel(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  GameObject& canvas = canvasObject(build.scene, "Controls");
  // The engine button shows which face comes next.
  director.run = buttonFace(Color{0.15f, 0.65f, 0.25f, 1.0f});
  director.stop = buttonFace(Color{0.8f, 0.2f, 0.15f, 1.0f});
  GameObject& engine = faceButton(build.scene, canvas, "Engine", {1190.0f, 300.0f}, {160.0f, 90.0f},
                                  "ENGINE", director.run);
  bindButton(engine, director, "StopStartEngine");
  director.start = &engine;

  GameObject& lock = colourButton(build.scene, canvas, "SeatLock", {1200.0f, 410.0f},
                                  {130.0f, 70.0f}, "Belt on", kPanelButton);
  bindButton(lock, director, "seatLockk");
  GameObject& unlock = colourButton(build.scene, canvas, "SeatUnlock", {1200.0f, 410.0f},
                                    {130.0f, 70.0f}, "Belt off", kPanelButton);
  bindButton(unlock, director, "seatUnlockk");
  unlock.setActive(false);
  director.lockbtn = &lock;
  director.unlockbtn = &unlock;
  GameObject& locked = block(build.scene, canvas, "SeatLocked", {640.0f, 300.0f}, {360.0f, 60.0f},
                             Color{0.1f, 0.5f, 0.2f, 0.85f})
                           .gameObject();
  label(build.scene, locked, "Text", {180.0f, 30.0f}, {340.0f, 50.0f}, "Seat belt fastened", 26.0f,
        kWhite);
  locked.setActive(false);
  GameObject& unlocked = block(build.scene, canvas, "SeatUnlocked", {640.0f, 300.0f},
                               {360.0f, 60.0f}, Color{0.55f, 0.3f, 0.1f, 0.85f})
                             .gameObject();
  label(build.scene, unlocked, "Text", {180.0f, 30.0f}, {340.0f, 50.0f}, "Seat belt open", 26.0f,
        kWhite);
  unlocked.setActive(false);
  director.seatLock = &locked;
  director.seatunlock = &unlocked;

  // The hint that goes with the engine button; every panel is drawn over it. The car drives
  // with the engine off, so it stays up while the stations send the driver on: it keeps below
  // their messages and the seat belt's note.
  GameObject& hint = block(build.scene, canvas, "Message", {640.0f, 370.0f}, {520.0f, 56.0f},
                           Color{0.0f, 0.0f, 0.0f, 0.6f})
                         .gameObject();
  label(build.scene, hint, "Text", {260.0f, 28.0f}, {500.0f, 50.0f},
        "Press ENGINE to start the engine", 26.0f, kWhite);
  director.message = &hint;

  bindButton(colourButton(build.scene, canvas, "Help", {80.0f, 250.0f}, {110.0f, 64.0f}, "Help",
                          kPanelButton),
             director, "Help");
  bindButton(colourButton(build.scene, canvas, "Music", {80.0f, 330.0f}, {110.0f, 64.0f}, "Music",
                          kPanelButton),
             director, "ChangeMusic");
  GameObject& settings = colourButton(build.scene, canvas, "Settings", {80.0f, 410.0f},
                                      {110.0f, 64.0f}, "Options", kPanelButton);
  bindButton(settings, director, "setting");
  build.settingsButton = &settings;
  if (build.design.offersSkip)
    bindButton(colourButton(build.scene, canvas, "Skip", {80.0f, 490.0f}, {110.0f, 64.0f}, "Skip",
                            kPanelButton),
               director, "Skip");
  canvas.setActive(false);
  director.Controls = &canvas;
}

}  // namespace

void buildLevelControls(LevelSceneBuild& build) {
  buildDrivingControls(build);
  buildControlPanel(build);
}

}  // namespace vondra::scenes
