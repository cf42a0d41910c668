/*
 * Ends the race as failed when a collider tagged "body" enters the zone. The outcome is claimed
 * first; only then are the director's panel, controls and car switched and the time scale set to
 * 0, which happens even with no RaceGamePlay.
 */
#include "race/levelfail_panel.h"

#include <string>

#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"
#include "race/race_game_play.h"

namespace vondra {

const platform::TypeInfo& LevelfailPanel::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<LevelfailPanel>("LevelfailPanel").build();
  return type;
}

void LevelfailPanel::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "body") return;
  if (!LevelOutcome::fail()) {
    platform::logStep(*this, "the race is already over; the fail zone is ignored");
    return;
  }
  if (RaceGamePlay* race = RaceGamePlay::instance) {
    platform::showOrLog(*this, race->FailPanel, true, "RaceGamePlay.FailPanel");
    platform::showOrLog(*this, race->DRVCanves, false, "RaceGamePlay.DRVCanves");
    // The car on screen, whatever the store held.
    const int car = race->shownCar();
    // The cast to an unsigned type turns a negative index into a huge one, so this single
    // comparison rejects it as well as an index past the end; shown is then null.
    platform::GameObject* shown = static_cast<std::size_t>(car) < race->Cars.size()
                                      ? race->Cars[static_cast<std::size_t>(car)]
                                      : nullptr;
    platform::showOrLog(*this, shown, false, "RaceGamePlay.Cars[" + std::to_string(car) + "]");
  } else {
    platform::logStep(*this, "no RaceGamePlay; the failed panel is not shown");
  }
  // levelstart::onStart puts the scale back to 1 when the racing scene starts again.
  engine().time().timeScale = 0.0f;
}

}  // namespace vondra
