// The level's own control panel and the on-screen driving controls: made before the interface
// root, so every panel is drawn over them.

#include <string>

#include "level/game_play.h"
#include "level/time_controller.h"
#include "platform/ui/button_shortcut.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/level/level_panels.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/level_scene_parts.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

using level_colours::kWhite;
const Color kPanelButton{0.15f, 0.45f, 0.8f, 0.9f};
// The engine and seat-belt buttons, down the right above the pedals.
constexpr platform::Vec2 kEngineCentre{1190.0f, 300.0f};
constexpr platform::Vec2 kEngineSize{160.0f, 90.0f};
constexpr platform::Vec2 kBeltCentre{1200.0f, 410.0f};
constexpr platform::Vec2 kBeltSize{130.0f, 70.0f};
// The gap between a button and the note beside it.
constexpr float kNoteGap = 10.0f;

// A note of `size` on a plate of `plate`, level with the button at `buttonCentre` and just left
// of it, so it reads as that button's.
GameObject& besideOnTheLeft(LevelSceneBuild& build, GameObject& canvas, std::string name,
                            platform::Vec2 buttonCentre, platform::Vec2 buttonSize,
                            platform::Vec2 size, const Color& plate, std::string text) {
  const platform::Vec2 centre{buttonCentre.x - buttonSize.x * 0.5f - kNoteGap - size.x * 0.5f,
                              buttonCentre.y};
  GameObject& note = block(build.scene, canvas, std::move(name), centre, size, plate).gameObject();
  label(build.scene, note, "Text", size * 0.5f, size - platform::Vec2{20.0f, 8.0f}, std::move(text),
        24.0f, kWhite);
  return note;
}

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
  GameObject& engine =
      faceButton(build.scene, canvas, "Engine", kEngineCentre, kEngineSize, "ENGINE", director.run);
  bindButton(engine, director, "StopStartEngine");
  // E on the keyboard and Y on a controller press it as a click would.
  engine.addComponent<platform::ButtonShortcut>().key = platform::Key::Engine;
  director.start = &engine;

  GameObject& lock = colourButton(build.scene, canvas, "SeatLock", kBeltCentre, kBeltSize,
                                  "Belt on", kPanelButton);
  bindButton(lock, director, "seatLockk");
  GameObject& unlock = colourButton(build.scene, canvas, "SeatUnlock", kBeltCentre, kBeltSize,
                                    "Belt off", kPanelButton);
  bindButton(unlock, director, "seatUnlockk");
  unlock.setActive(false);
  director.lockbtn = &lock;
  director.unlockbtn = &unlock;
  // What the belt did, beside the belt button.
  director.seatLock =
      &besideOnTheLeft(build, canvas, "SeatLocked", kBeltCentre, kBeltSize, {300.0f, 56.0f},
                       Color{0.1f, 0.5f, 0.2f, 0.85f}, "Seat belt fastened");
  director.seatunlock =
      &besideOnTheLeft(build, canvas, "SeatUnlocked", kBeltCentre, kBeltSize, {300.0f, 56.0f},
                       Color{0.55f, 0.3f, 0.1f, 0.85f}, "Seat belt open");
  director.seatLock->setActive(false);
  director.seatunlock->setActive(false);

  // The hint that goes with the engine button, beside it: the car drives with the engine off,
  // so it may stay up all level, and there it hides neither the car nor the way ahead.
  director.message =
      &besideOnTheLeft(build, canvas, "Message", kEngineCentre, kEngineSize, {270.0f, 76.0f},
                       Color{0.0f, 0.0f, 0.0f, 0.6f}, "Press ENGINE to start the engine");

  bindButton(
      colourButton(build.scene, canvas, "Help", kHelpCentre, kHelpSize, "Help", kPanelButton),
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
