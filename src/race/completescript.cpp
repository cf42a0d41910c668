/*
 * Turns the car's crossing of the finish into one completed race. onTriggerEnter first claims the
 * outcome, then switches the camera, hides the controls and disables the car, then pays with the
 * place read from the finish line, and last turns the race sound off. The scene's levelstart and
 * RaceGamePlay are reached through their instance pointers, and a missing one skips just the steps
 * that need it.
 */
#include "race/completescript.h"

#include <string>

#include "level/level_outcome.h"
#include "level/level_scoring.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"
#include "platform/vehicle/car_controller.h"
#include "race/finish_place.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "state/level_number.h"
#include "state/stored_keys.h"

namespace vondra {

namespace {
constexpr int kFinishCoins = 1000;
}

const platform::TypeInfo& completescript::staticType() {
  using C = completescript;
  static const platform::TypeInfo type =
      platform::TypeBuilder<C>("completescript").field("CompletePanel", &C::CompletePanel).build();
  return type;
}

// The director's number comes first because the stored one can differ from the level being played:
// SaveSelectedLevel overwrites it, and it may hold no valid level while the director plays level
// 1.
int completescript::finishedLevel() {
  if (RaceGamePlay::instance != nullptr) return RaceGamePlay::instance->playedLevel();
  return readCompletedLevelNumber(engine().settings(), engine().log(), keys::StuntLevel);
}

void completescript::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "complete") return;
  // Each of the car's colliders crosses the finish; the race completes once, and not after
  // it has failed.
  if (!LevelOutcome::complete()) {
    platform::logStep(*this, "the race is already over; the finish is ignored");
    return;
  }
  if (levelstart::instance != nullptr)
    levelstart::instance->completecamera();
  else
    platform::logStep(*this, "no levelstart; the finish camera is skipped");
  if (RaceGamePlay::instance != nullptr)
    platform::showOrLog(*this, RaceGamePlay::instance->DRVCanves, false, "RaceGamePlay.DRVCanves");
  else
    platform::logStep(*this, "no RaceGamePlay; the driving controls are not hidden");
  if (auto* car = getComponent<platform::CarController>())
    car->setEnabled(false);
  else
    platform::logStep(*this,
                      "no CarController on " + gameObject().name + "; the car is not let go");
  LevelResult result = runningLevelResult(*this, nullptr);
  // The collider passed in belongs to the finish, not the car, so its object is the one searched
  // for the standings. The place is filled in before payWithStars receives the result.
  result.place = finishPlace(other.gameObject());
  payWithStars(*this, keys::ModeRace, finishedLevel(), kFinishCoins, keys::StuntLevelPrefix,
               result);
  if (levelstart::instance != nullptr)
    levelstart::instance->setRaceSound(false);
  else
    platform::logStep(*this, "no levelstart; the race sound is not switched off");
}

}  // namespace vondra
