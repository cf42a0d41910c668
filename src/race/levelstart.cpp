/*
 * Drives the start and the finish of a race scene. onStart restores the time scale and runs the
 * countdown, whose closing action shows the controls, hides the countdown panel and turns the race
 * sound on. At the finish, completecamera swaps the cameras and schedules cam, which opens the
 * director's panel. Other components reach it through instance, set in onCreate and given up in
 * onDestroy.
 */
#include "race/levelstart.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "race/countdown_signs.h"
#include "race/race_game_play.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::Sequence;

namespace {
constexpr float kFinishShot = 3.0f;
}  // namespace

const platform::TypeInfo& levelstart::staticType() {
  using L = levelstart;
  static const platform::TypeInfo type = platform::TypeBuilder<L>("levelstart")
                                             .op("countDo", &L::countDo)
                                             .op("completecamera", &L::completecamera)
                                             .op("cam", &L::cam)
                                             .field("three", &L::three)
                                             .field("two", &L::two)
                                             .field("one", &L::one)
                                             .field("go", &L::go)
                                             .field("dummycars", &L::dummycars)
                                             .field("Aicar", &L::Aicar)
                                             .field("DRVCanves", &L::DRVCanves)
                                             .field("coundownpanel", &L::coundownpanel)
                                             .field("script", &L::script)
                                             .field("drvCam", &L::drvCam)
                                             .field("compCam", &L::compCam)
                                             .build();
  return type;
}

void levelstart::onCreate() {
  instance = this;
}

void levelstart::onStart() {
  // The previous scene may have left the game stopped (a failed race).
  engine().time().timeScale = 1.0f;
  startSequence(ccount());
}

void levelstart::onDestroy() {
  // Leaves the pointer alone when another levelstart has since taken it, so a late destruction
  // does not cut off the newer one.
  if (instance == this) instance = nullptr;
}

void levelstart::countDo() {
  startSequence(ccount());
}

Sequence levelstart::ccount() {
  // The lambda runs in the same step that shows Aicar, four seconds after the countdown starts. It
  // captures this, which holds because the sequence is started through this component's own
  // startSequence.
  return countDown(*this, {three, two, one, go, dummycars, Aicar}, [this] {
    platform::showOrLog(*this, DRVCanves, true, "DRVCanves");
    platform::showOrLog(*this, coundownpanel, false, "coundownpanel");
    setRaceSound(true);
  });
}

void levelstart::setRaceSound(bool enabled) {
  // Null stands for both an unset script and one without an audio source; the log line below tells
  // them apart.
  auto* sound = script != nullptr ? script->getComponent<platform::AudioSource>() : nullptr;
  if (sound == nullptr) {
    platform::logStep(*this, script == nullptr ? "script is not set; step skipped"
                                               : "script has no AudioSource; step skipped");
    return;
  }
  // The race's music keeps to the sound switch like every level's.
  if (enabled) sound->mute = !isSoundOn(engine().settings());
  // Only switching on reads the sound setting; switching off leaves the mute flag as it was. With
  // sound off in the settings, the source is enabled but muted.
  sound->setEnabled(enabled);
}

void levelstart::completecamera() {
  platform::showOrLog(*this, drvCam, false, "drvCam");
  platform::showOrLog(*this, compCam, true, "compCam");
  platform::showOrLog(*this, Aicar, false, "Aicar");
  // The delay keeps the finish camera in view for 3 seconds before the panel opens.
  invoke("cam", kFinishShot);
}

void levelstart::cam() {
  // The director is looked up when the delayed call fires, not when it was scheduled.
  if (RaceGamePlay::instance == nullptr) {
    platform::logStep(*this, "no RaceGamePlay; the race-complete panel is not shown");
    return;
  }
  platform::showOrLog(*this, RaceGamePlay::instance->compeletePanel, true,
                      "RaceGamePlay.compeletePanel");
}

}  // namespace vondra
