/*
 * Ends the race for a player who is still driving after all opponents are home. Each update checks
 * the standings, starts a countdown of `graceSeconds` the first time the wait holds, and shows the
 * time left in the notice. When it runs out, endRace() fails the level, works out the player's
 * place, stops the car and opens the final panel.
 */
#include "scenes/race/race_cutoff.h"

#include <cmath>
#include <string>

#include "level/clock_text.h"
#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "scenes/race/race_standings.h"

namespace vondra::scenes {

using platform::GameObject;

const platform::TypeInfo& RaceCutoff::staticType() {
  using C = RaceCutoff;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("RaceCutoff")
                                             .field("notice", &C::notice)
                                             .field("noticeText", &C::noticeText)
                                             .field("overPanel", &C::overPanel)
                                             .field("overPlace", &C::overPlace)
                                             .scalar("graceSeconds", &C::graceSeconds)
                                             .build();
  return type;
}

void RaceCutoff::onUpdate() {
  const bool waiting = standings != nullptr && standings->playerPlace() == 0 &&
                       standings->cars > 1 && standings->opponentsHome();
  // Set before the early return, so the notice also disappears when the wait or the level ends by
  // other means.
  if (notice != nullptr) notice->setActive(waiting && !over_ && LevelOutcome::isPlaying());
  if (!waiting || over_ || !LevelOutcome::isPlaying()) return;
  const double now = engine().time().time;
  // A negative `graceFrom_` means the countdown has not begun; the start time is then kept, so the
  // step is logged once.
  if (graceFrom_ < 0.0) {
    graceFrom_ = now;
    platform::logStep(*this, "every opponent is home; the player has " +
                                 std::to_string(static_cast<int>(graceSeconds)) + " s to finish");
  }
  const double left = graceSeconds - (now - graceFrom_);
  // Rounded up: 4.2 s left is shown as 5, and zero is not shown while time remains.
  if (noticeText != nullptr)
    noticeText->text = "Finish within " + clockText(static_cast<float>(std::ceil(left))) + "!";
  if (left <= 0.0) endRace();
}

// Uses `standings` without a null check, relying on onUpdate() having tested it.
void RaceCutoff::endRace() {
  // Not a finish: no coins and no next race; a later crossing is ignored.
  if (!LevelOutcome::fail()) return;
  over_ = true;
  if (notice != nullptr) notice->setActive(false);
  // The player ranks behind every car that has crossed: with 3 across, the place is 4.
  const int place = standings->crossed() + 1;
  const std::string placed =
      std::to_string(place) + placeSuffix(place) + " of " + std::to_string(standings->cars);
  platform::logStep(*this, "the race is over; the player is placed " + placed);
  if (overPlace != nullptr) overPlace->text = "You finished " + placed;
  if (RaceGamePlay* race = RaceGamePlay::instance) {
    platform::showOrLog(*this, race->DRVCanves, false, "RaceGamePlay.DRVCanves");
    // A negative index turns into a huge unsigned value, so the bounds check below rejects it as
    // well.
    const auto shown = static_cast<std::size_t>(race->shownCar());
    GameObject* car = shown < race->Cars.size() ? race->Cars[shown] : nullptr;
    if (auto* controller = car != nullptr ? car->getComponent<platform::CarController>() : nullptr)
      controller->setEnabled(false);
  } else {
    platform::logStep(*this, "no RaceGamePlay; the driving controls are not hidden");
  }
  if (levelstart::instance != nullptr) levelstart::instance->setRaceSound(false);
  platform::showOrLog(*this, overPanel, true, "overPanel");
}

}  // namespace vondra::scenes
