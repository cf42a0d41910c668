// GamePlay: pause and settings, leaving the scene, and the road from a completed level through
// the in-scene level selection to the next one.

#include <string>

#include "ads/ads_manager.h"
#include "level/game_play.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/selection.h"
#include "platform/vehicle/vehicle_camera.h"
#include "state/analytics_reporter.h"
#include "state/level_number.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;
using platform::VehicleCamera;

namespace {
constexpr int kMenuBuildIndex = 1;
constexpr int kPausePanel = 3;
}  // namespace

// The camera is looked up again on each call and no pointer to it is kept. An untagged scene and a
// tagged object without a VehicleCamera end in different log lines, and in both cases the caller
// carries on.
void GamePlay::setFollowCamera(bool enabled) {
  GameObject* camera = engine().findWithTag("MainCamera");
  if (camera == nullptr) {
    say("no active object tagged \"MainCamera\"; the follow camera step is skipped");
    return;
  }
  auto* follow = camera->getComponent<VehicleCamera>();
  if (follow == nullptr) {
    say("\"MainCamera\" has no follow camera; step skipped");
    return;
  }
  follow->setEnabled(enabled);
}

// Resume and close schedule this through invoke with the text "focus", so the name here and the
// text there must change together.
void GamePlay::focus() {
  setFollowCamera(true);
}

// A scene without an ad manager only logs, so the waits and reloads around this call go on as
// usual.
void GamePlay::showInterstitial() {
  if (AdsManager::Instance != nullptr)
    AdsManager::Instance->ShowInterstitialAd();
  else
    say("no ad manager; the interstitial is skipped");
}

// ---- pause and settings ----

void GamePlay::Pause() {
  setShown(Controls, false, "Controls");
  setShown(DrvCanvas, false, "DrvCanvas");
  setFollowCamera(false);
  if (GameObject* panel = uiChild(kPausePanel)) panel->setActive(true);
  engine().time().timeScale = 0.0f;
  AnalyticsReporter::report(" GamePlay  Pause");
}

void GamePlay::Resume() {
  engine().time().timeScale = 1.0f;
  if (GameObject* panel = uiChild(kPausePanel)) panel->setActive(false);
  setShown(DrvCanvas, true, "DrvCanvas");
  // The follow camera, switched off by Pause, comes back through focus 0.1 seconds later, not in
  // this call.
  invoke("focus", 0.1f);
}

void GamePlay::setting() {
  GameObject* camera = engine().findWithTag("DRVCAMERA");
  auto* drv = camera != nullptr ? camera->getComponent<VehicleCamera>() : nullptr;
  if (drv == nullptr) {
    say(camera == nullptr ? "no active object tagged \"DRVCAMERA\"; step skipped"
                          : "\"DRVCAMERA\" has no vehicle camera; step skipped");
  } else if (drv->enabled()) {
    // Only a camera that was on is switched off and remembered, so close never turns on one that
    // was already off. A second call while the panel is open finds the camera disabled and leaves
    // the held handle as it is.
    drv->setEnabled(false);
    settingCamera_ = drv->handle();
  }
  // Time stops even when no camera was found; close sets it running again.
  engine().time().timeScale = 0.0f;
}

void GamePlay::close() {
  engine().time().timeScale = 1.0f;
  // Held by handle: the camera may have gone while the settings panel was open.
  if (auto* drv = dynamic_cast<VehicleCamera*>(settingCamera_.get())) drv->setEnabled(true);
  // With the handle emptied, another close without a setting before it switches no camera on by
  // this path.
  settingCamera_ = {};
  invoke("focus", 0.1f);
}

// ---- leaving the scene ----

void GamePlay::MainMenu() {
  // Stored before the load is requested, so the value is already there for the scene that comes
  // next.
  engine().settings().setString(keys::Hold, keys::HoldFromLevel);
  engine().loadScene(kMenuBuildIndex);
  AnalyticsReporter::report(" WashMode_GamePlay  Home");
}

void GamePlay::Restart() {
  // Restart can come while Pause or setting holds the time scale at 0, so it is put back to 1
  // before the delayed reload starts.
  engine().time().timeScale = 1.0f;
  // The running scene, whichever mode it serves.
  startSequence(reloadAfter(0.1f));
  AnalyticsReporter::report(" WashMode_GamePlay  Restart");
}

Sequence GamePlay::reloadAfter(float seconds) {
  co_await platform::wait(seconds);
  engine().loadScene(scene().buildIndex());
}

// ---- next level ----

void GamePlay::next() {
  setShown(loading, true, "loading");
  startSequence(load1());
  AnalyticsReporter::report(" WashMode_GamePlay  Next");
}

// Runs behind the loading picture that next puts up: the interstitial comes after 2 seconds, and
// the level selection replaces the complete panel after 2 + 3 = 5 seconds.
Sequence GamePlay::load1() {
  co_await platform::wait(2.0f);
  showInterstitial();
  co_await platform::wait(3.0f);
  setShown(loading, false, "loading");
  setShown(levelcomp, false, "levelcomp");
  setShown(levelselectionss, true, "levelselectionss");
  // The mode decides which family of unlock keys the buttons are drawn from. A stored mode that
  // equals none of the three leaves the buttons as they were.
  const std::string mode = engine().settings().getString(keys::Mode, "");
  if (mode == keys::ModeWash) WashLocker();
  if (mode == keys::ModeStunt) StuntLocker();
  if (mode == keys::ModeParking) ParkLocker();
}

void GamePlay::SaveSelectedLevel() {
  // One handler serves all level buttons: the selected element's object name is the level number,
  // so renaming a button object changes the level it stores.
  GameObject* pressed = engine().service<platform::Selection>().current();
  if (pressed == nullptr) {
    say("SaveSelectedLevel with no selected level button; nothing stored");
    return;
  }
  const std::string name = pressed->name;
  // The reloaded scene reads the stored text as a level number.
  const std::optional<int> level = parseLevelNumber(name);
  // Levels count from 1 and their lists are read at n - 1, so 0 would point before the first
  // entry.
  if (!level || *level < 1) {
    say("selected element \"" + name + "\" is not a level number; nothing stored");
    return;
  }
  engine().settings().setString(keys::Level, std::to_string(*level));
  // Reached only after a valid level was stored, so a refused selection does not bring up the
  // buttons that lead on.
  setShown(nextBtns, true, "nextBtns");
  AnalyticsReporter::report(" WashMode_LevelNo " + name + " Select");
}

void GamePlay::nextlevel() {
  setShown(loading, true, "loading");
  showInterstitial();
  startSequence(load11());
}

// The chosen level is not passed along: SaveSelectedLevel has stored it, and the reloaded scene
// reads it from there.
Sequence GamePlay::load11() {
  co_await platform::wait(2.0f);
  engine().loadScene(scene().buildIndex());
}

// Unlocks the level after the one being played, so on level 3 it writes the key numbered 4. It
// writes the key family WashLocker reads, and the buttons change only when a locker runs again.
void GamePlay::Skip() {
  engine().settings().setString(keys::numbered(keys::LevelPrefix, level_ + 1), keys::LevelUnlocked);
}

// ---- level locks ----

void GamePlay::WashLocker() {
  lockLevels(keys::LevelPrefix);
}

void GamePlay::StuntLocker() {
  lockLevels(keys::StuntLevelPrefix);
}

void GamePlay::ParkLocker() {
  lockLevels(keys::ParkLevelPrefix);
}

// Level 1 has no entry because it needs no lock, so entry 0 stands for level 2 and entry 3 for
// level 5. The length of Levels sets the number of rounds.
void GamePlay::lockLevels(std::string_view prefix) {
  const platform::Settings& settings = engine().settings();
  for (std::size_t j = 0; j < Levels.size(); ++j) {
    const int index = static_cast<int>(j);
    GameObject* locked = entry(LockedLevels, index, "LockedLevels");
    GameObject* open = entry(Levels, index, "Levels");
    const bool unlocked = isLevelUnlocked(settings, prefix, index + 2);
    // The two looks are set to opposite states from one value. Each is checked by itself, so a
    // missing locked look does not keep the open button from being updated.
    if (locked != nullptr) locked->setActive(!unlocked);
    if (open != nullptr) open->setActive(unlocked);
  }
}

}  // namespace vondra
