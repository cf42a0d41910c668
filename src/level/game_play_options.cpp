// GamePlay: the objective and help, the level's controls, the sky, the music, the engine and
// seat-lock buttons and the steering choice.

#include <string>

#include "level/game_play.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "platform/vehicle/steering_input.h"
#include "state/analytics_reporter.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

namespace {
// The index of the last track, not the number of tracks: indices 0 to 4 make five.
constexpr int kLastTrack = 4;
constexpr float kNightLight = 0.1f;
constexpr float kDayLight = 0.8f;
}  // namespace

// ---- objective and help ----

void GamePlay::objective() {
  // Swaps the objective text for the driving controls. Both steps are independent, so an unset
  // `statement` does not keep the controls hidden.
  setShown(statement, false, "statement");
  setShown(DrvCanvas, true, "DrvCanvas");
  AnalyticsReporter::report(" WashMode_GamePlay  ObjectivePanel");
}

void GamePlay::TimeScale() {
  // Levels 2 and 3 close `plane` and go straight to the driving controls; other levels open
  // `Controls` instead. Time starts running again in both cases.
  if (level_ == 2 || level_ == 3) {
    setShown(plane, false, "plane");
    setShown(DrvCanvas, true, "DrvCanvas");
  } else {
    setShown(Controls, true, "Controls");
  }
  engine().time().timeScale = 1.0f;
}

void GamePlay::Help() {
  startSequence(show());
}

Sequence GamePlay::show() {
  // Level n's picture is entry n - 1; a level without one ends the sequence here, before any wait.
  GameObject* plaque = entry(HelpPlaques, level_ - 1, "HelpPlaques");
  if (plaque == nullptr) co_return;
  plaque->setActive(true);
  // The plaque can be destroyed during the wait, which would leave a raw pointer dangling. The
  // handle is asked again afterwards and gives null in that case.
  const platform::Handle<GameObject> held = plaque->handle();
  co_await platform::wait(3.0f);
  if (GameObject* shown = held.get()) shown->setActive(false);
}

// ---- sky ----

void GamePlay::Night() {
  // The sky changes even when Dlight is unset; only the dimming is skipped then.
  scene().skybox = night;
  if (Dlight != nullptr)
    Dlight->intensity = kNightLight;
  else
    platform::logUnset(*this, "Dlight");
}

void GamePlay::day() {
  scene().skybox = Day;
  if (Dlight != nullptr)
    Dlight->intensity = kDayLight;
  else
    platform::logUnset(*this, "Dlight");
}

// Sets the day sky and the class-wide flag only; the light keeps the intensity it had.
void GamePlay::Rain() {
  scene().skybox = Day;
  env = true;
}

// ---- music ----

void GamePlay::ChangeMusic() {
  // The index moves on before the checks, so a track that can't be played is passed over and not
  // tried again. With 3 clips, indices 3 and 4 each write a line, and the call after them wraps to
  // 0 and plays.
  musicIndex = musicIndex == kLastTrack ? 0 : musicIndex + 1;
  if (bgAudioSource == nullptr) {
    platform::logUnset(*this, "bgAudioSource");
    return;
  }
  if (static_cast<std::size_t>(musicIndex) >= bgAudioClips.size()) {
    say("bgAudioClips has no entry " + std::to_string(musicIndex) + " (" +
        std::to_string(bgAudioClips.size()) + " entries); step skipped");
    return;
  }
  bgAudioSource->clip = bgAudioClips[static_cast<std::size_t>(musicIndex)];
  // A new track is still music: with the sound off it plays unheard.
  bgAudioSource->mute = !isSoundOn(engine().settings());
  bgAudioSource->play();
}

// ---- engine and seat lock ----

void GamePlay::StopStartEngine() {
  // The engine state flips below even when there is no image to show it; only the sprite change
  // depends on `face`.
  auto* face = start != nullptr ? start->getComponent<platform::Image>() : nullptr;
  if (face == nullptr) say("start has no Image; the engine face is not changed");
  if (checkEngine) {
    // `checkEngine` still holds the state before the press: true takes the `stop` sprite and
    // becomes false.
    if (face != nullptr) face->sprite = stop;
    checkEngine = false;
  } else {
    if (face != nullptr) face->sprite = run;
    checkEngine = true;
  }
  setShown(message, false, "message");
}

void GamePlay::seatLockk() {
  setShown(unlockbtn, true, "unlockbtn");
  setShown(lockbtn, false, "lockbtn");
  setShown(seatLock, true, "seatLock");
  // The buttons swap at once, while the seatLock picture stays up for 1 second until offlock()
  // hides it. seatUnlockk() mirrors this with 0.9 seconds and onunlock().
  invoke("offlock", 1.0f);
}

void GamePlay::seatUnlockk() {
  setShown(lockbtn, true, "lockbtn");
  setShown(unlockbtn, false, "unlockbtn");
  setShown(seatunlock, true, "seatunlock");
  invoke("onunlock", 0.9f);
}

void GamePlay::offlock() {
  setShown(seatLock, false, "seatLock");
}

void GamePlay::onunlock() {
  setShown(seatunlock, false, "seatunlock");
}

// ---- steering ----

void GamePlay::Tilt() {
  platform::SteeringInput::setMode(platform::SteeringMode::Tilt);
}

void GamePlay::Button() {
  platform::SteeringInput::setMode(platform::SteeringMode::Buttons);
}

void GamePlay::Steering() {
  platform::SteeringInput::setMode(platform::SteeringMode::SteeringWheel);
}

}  // namespace vondra
