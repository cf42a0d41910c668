// GamePlay: registration, the scene set-up, and the guards every operation shares.

#include "level/game_play.h"

#include <string>

#include "level/director_setup.h"
#include "level/level_run.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/device/device.h"
#include "platform/render/light.h"
#include "platform/store/settings.h"
#include "state/level_number.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

// The description is built on the first call and kept in a function-local static, so later calls
// return a reference to the same object.
const platform::TypeInfo& GamePlay::staticType() {
  using G = GamePlay;
  static const platform::TypeInfo type = [] {
    // Names here are plain strings that other code can depend on: seatLockk and seatUnlockk pass
    // "offlock" and "onunlock" to invoke(), so renaming one of those ops means changing the string
    // in both places. `env` is registered class-wide because it is a static member, shared by all
    // instances and not held in one.
    platform::TypeInfo info = platform::TypeBuilder<G>("GamePlay")
                                  .op("Pause", &G::Pause)
                                  .op("Resume", &G::Resume)
                                  .op("setting", &G::setting)
                                  .op("close", &G::close)
                                  .op("MainMenu", &G::MainMenu)
                                  .op("Restart", &G::Restart)
                                  .op("next", &G::next)
                                  .op("SaveSelectedLevel", &G::SaveSelectedLevel)
                                  .op("nextlevel", &G::nextlevel)
                                  .op("Skip", &G::Skip)
                                  .op("Help", &G::Help)
                                  .op("objective", &G::objective)
                                  .op("TimeScale", &G::TimeScale)
                                  .op("Night", &G::Night)
                                  .op("day", &G::day)
                                  .op("Rain", &G::Rain)
                                  .op("ChangeMusic", &G::ChangeMusic)
                                  .op("StopStartEngine", &G::StopStartEngine)
                                  .op("seatLockk", &G::seatLockk)
                                  .op("seatUnlockk", &G::seatUnlockk)
                                  .op("Tilt", &G::Tilt)
                                  .op("Button", &G::Button)
                                  .op("Steering", &G::Steering)
                                  .op("WashLocker", &G::WashLocker)
                                  .op("StuntLocker", &G::StuntLocker)
                                  .op("ParkLocker", &G::ParkLocker)
                                  .op("focus", &G::focus)
                                  .op("offlock", &G::offlock)
                                  .op("onunlock", &G::onunlock)
                                  .field("DrvCanvas", &G::DrvCanvas)
                                  .field("Cars", &G::Cars)
                                  .field("PlayLevels", &G::PlayLevels)
                                  .field("LevelCarPositions", &G::LevelCarPositions)
                                  .field("message", &G::message)
                                  .field("start", &G::start)
                                  .field("Dlight", &G::Dlight)
                                  .field("Controls", &G::Controls)
                                  .field("plane", &G::plane)
                                  .field("Levels", &G::Levels)
                                  .field("LockedLevels", &G::LockedLevels)
                                  .field("HelpPlaques", &G::HelpPlaques)
                                  .field("city", &G::city)
                                  .field("nextBtns", &G::nextBtns)
                                  .field("levelcomp", &G::levelcomp)
                                  .field("levelselectionss", &G::levelselectionss)
                                  .field("loading", &G::loading)
                                  .field("statement", &G::statement)
                                  .field("bgAudioSource", &G::bgAudioSource)
                                  .field("lockbtn", &G::lockbtn)
                                  .field("unlockbtn", &G::unlockbtn)
                                  .field("seatLock", &G::seatLock)
                                  .field("seatunlock", &G::seatunlock)
                                  .scalar("checkEngine", &G::checkEngine)
                                  .scalar("musicIndex", &G::musicIndex)
                                  .classWide("env", env)
                                  .build();
    return info;
  }();
  return type;
}

// ---- guards ----

void GamePlay::say(std::string_view line) {
  engine().log().write("GamePlay: " + std::string(line));
}

// `field` is the member's name as text, so that a line about an unset object can tell which
// reference to fill in the scene.
void GamePlay::setShown(GameObject* object, bool shown, std::string_view field) {
  platform::showOrLog(engine().log(), "GamePlay", object, shown, field);
}

// `index` counts from 0. Callers that hold a level number subtract 1 first, as show() does for
// HelpPlaques: level 3 is entry 2.
GameObject* GamePlay::entry(const std::vector<GameObject*>& list, int index,
                            std::string_view field) {
  return platform::entryOrLog(engine().log(), "GamePlay", list, index, field);
}

GameObject* GamePlay::uiChild(int index) {
  return LevelRun::uiChild(*this, index);
}

// ---- set-up ----

void GamePlay::onCreate() {
  // A new level scene: whatever ended the previous level is forgotten.
  LevelRun::resetForNewLevel();
  // Has to run before placeCarAndStartLevel, which moves the car whose index is returned here. The
  // index is already within `Cars`, or 0 when the list is empty.
  car_ = director::copyCityAndShowStoredCar(*this, city, Cars);
  startSequence(StartWait());
  // A level number of 0 is no level here: placeCarAndStartLevel then writes its line and plays
  // level 1.
  const int stored = readLevelNumber(engine().settings(), engine().log(), keys::Level, 0);
  // Keeps the level really played, which can differ from the stored one: a stored 9 in a scene of
  // 5 levels gives 1. TimeScale() and Help() go by this value, so they match the content on
  // screen.
  level_ = director::placeCarAndStartLevel(*this, stored, {"level", "content"}, Cars, car_,
                                           LevelCarPositions, PlayLevels);
}

// Applies the stored settings to the running scene: the screen stays awake, both audio sources
// follow the sound setting, and time runs in the three level modes. A missing source on this
// object costs a log line; an unset bgAudioSource is passed over quietly here and reported by
// ChangeMusic().
void GamePlay::onStart() {
  platform::Settings& settings = engine().settings();
  engine().service<platform::Device>().screenNeverSleeps = true;
  // This source sits on the director's own object and is looked up, whereas bgAudioSource is a
  // reference set from outside. Muting one does not touch the other, so both need the rule.
  if (auto* own = getComponent<platform::AudioSource>())
    own->mute = !isSoundOn(settings);
  else
    say("no AudioSource on " + gameObject().name + "; the mute rule is skipped");
  // The music plays through a source of its own, which keeps the same rule.
  if (bgAudioSource != nullptr) bgAudioSource->mute = !isSoundOn(settings);
  const std::string mode = settings.getString(keys::Mode, "");
  // Time may be standing still from an earlier failure, since LevelFailed sets the scale to 0. A
  // stored mode other than these three, or none at all, leaves the scale as it is.
  if (mode == keys::ModeWash || mode == keys::ModeStunt || mode == keys::ModeParking)
    engine().time().timeScale = 1.0f;
}

// Started from onCreate, this lets the scene run for 0.2 before the follow camera is switched on
// through focus(). It is a sequence, so the wait suspends only this function and the rest of
// onCreate goes on at once.
Sequence GamePlay::StartWait() {
  co_await platform::wait(0.2f);
  focus();
}

}  // namespace vondra
