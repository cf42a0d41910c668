/*
 * Runs a level's clock from the choice of its limit to the failed panel. onCreate settles the
 * limit, onStart clears the flags, and onUpdate then works every frame on the one number
 * timeToCompleteLevel, which is both the limit and the time left. The pause, parked and time-over
 * flags are references into LevelRun, so code elsewhere can stop the clock or cancel the time-out
 * through them. When time runs out, onUpdate starts wait(), which finishes the failure after a
 * short delay.
 */
#include "level/time_controller.h"

#include <cmath>
#include <string>

#include "level/clock_text.h"
#include "level/fail_reasons.h"
#include "level/level_outcome.h"
#include "level/level_run.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/store/settings.h"
#include "platform/ui/text.h"
#include "state/level_number.h"
#include "state/stored_keys.h"
#include "state/test_drive.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

namespace {
constexpr float kFailDelay = 0.5f;
}  // namespace

const platform::TypeInfo& TimeController::staticType() {
  using T = TimeController;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<T>("TimeController")
                                  .op("Pasue", &T::Pasue)
                                  .field("timeTM", &T::timeTM)
                                  .field("buttonPaused", &T::buttonPaused)
                                  .field("zoomSprite", &T::zoomSprite)
                                  .field("player1", &T::player1)
                                  .field("objectivePanel", &T::objectivePanel)
                                  .scalar("timeToCompleteLevel", &T::timeToCompleteLevel)
                                  .classWide("isTimeOver", isTimeOver)
                                  .classWide("isGamePaused", isGamePaused)
                                  .classWide("parktest", parktest)
                                  .build();
    return info;
  }();
  return type;
}

void TimeController::onCreate() {
  // The run's flags and outcome start afresh with the level scene (its director).
  if (TestDrive::asked) {
    // The early return keeps a test drive from reading the stored level, whose table entry would
    // otherwise replace this limit.
    timeToCompleteLevel = kTrialSeconds;
    return;
  }
  const int level = readLevelNumber(engine().settings(), engine().log(), keys::Level, 0);
  // A level past the table keeps the limit the scene set.
  if (level >= 0 && static_cast<std::size_t>(level) < timeToCompleteLevels.size())
    timeToCompleteLevel = static_cast<float>(timeToCompleteLevels[static_cast<std::size_t>(level)]);
}

void TimeController::onStart() {
  parktest = false;
  isTimeOver = false;
  isGamePaused = false;
  if (auto* sound = getComponent<platform::AudioSource>())
    sound->loop = true;
  else
    engine().log().write("TimeController: no AudioSource on " + gameObject().name +
                         "; nothing set to loop");
}

void TimeController::onUpdate() {
  const float shown = timeToCompleteLevel;
  // A limit of 125.5 gives 2 minutes and 5 seconds, fractions being dropped. Both numbers come
  // from the value before this frame's subtraction.
  const int minutes = static_cast<int>(std::fabs(shown / 60.0f));
  const int seconds = static_cast<int>(shown) % 60;

  // Not while the task panel is up: the limit is the player's driving time.
  const bool reading = objectivePanel != nullptr && objectivePanel->activeInHierarchy();
  // Counting stops at the first value below zero, so the time left never runs further down.
  if (shown >= 0.0f && !isGamePaused && !reading) timeToCompleteLevel -= engine().time().deltaTime;

  if (timeToCompleteLevel < 0.0f && !expired_ && !isTimeOver && !parktest) {
    // Set before the outcome is asked for, so a refused failure is logged once and not tried again
    // every frame.
    expired_ = true;
    if (LevelOutcome::fail(fail_reasons::kTimeUp)) {
      isTimeOver = true;
      startSequence(wait());
      platform::showOrLog(*this, player1, false, "player1");
    } else {
      engine().log().write("TimeController: time ran out after the level was over; no failure");
    }
  }

  if (timeTM != nullptr) {
    timeTM->text = clockText(minutes, seconds);
  } else {
    // Once, not sixty times a second.
    said_.write(*this, "timeTM is not set; the time is not shown");
  }
}

void TimeController::Pasue() {
  isGamePaused = true;
  platform::showOrLog(*this, buttonPaused, false, "buttonPaused");
  if (zoomSprite != nullptr) zoomSprite->setActive(false);
  // The flag alone stops only this countdown; the zero time scale stops scaled time for the whole
  // engine.
  engine().time().timeScale = 0.0f;
}

Sequence TimeController::wait() {
  co_await platform::wait(kFailDelay);
  LevelRun::showResultPanel(*this, LevelRun::kFailedPanel);
  LevelRun::freezePlayer(*this);
}

}  // namespace vondra
