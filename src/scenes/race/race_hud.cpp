/*
 * Refreshes the race clock and the player's place on each update from the standings, the course
 * and the cars' positions. onUpdate writes the clock, then asks place(), which gives the recorded
 * place once the player has crossed and before that ranks the cars by progress.
 */
#include "scenes/race/race_hud.h"

#include <string>

#include "level/clock_text.h"
#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "race/race_game_play.h"
#include "scenes/race/race_standings.h"

namespace vondra::scenes {

using platform::GameObject;

const platform::TypeInfo& RaceHud::staticType() {
  using H = RaceHud;
  static const platform::TypeInfo type = platform::TypeBuilder<H>("RaceHud")
                                             .field("opponents", &H::opponents)
                                             .field("placeText", &H::placeText)
                                             .field("timeText", &H::timeText)
                                             .build();
  return type;
}

namespace {

// Null without a director or with an index out of range: the cast turns a negative index into a
// huge one, so one size check covers both ends.
const GameObject* shownPlayerCar() {
  const RaceGamePlay* race = RaceGamePlay::instance;
  if (race == nullptr) return nullptr;
  const auto car = static_cast<std::size_t>(race->shownCar());
  return car < race->Cars.size() ? race->Cars[car] : nullptr;
}

}  // namespace

int RaceHud::place() const {
  const GameObject* player = shownPlayerCar();
  if (player == nullptr || standings == nullptr) return 0;
  if (standings->playerPlace() > 0) return standings->playerPlace();
  const float own = course.progress(player->transform().position());
  int ahead = 0;
  for (const GameObject* opponent : opponents) {
    if (opponent == nullptr) continue;
    // An opponent already home counts wherever it now drives; equal progress does not. One home
    // and one further on make the place 3.
    if (standings->hasCrossed(*opponent) || course.progress(opponent->transform().position()) > own)
      ++ahead;
  }
  return ahead + 1;
}

void RaceHud::onUpdate() {
  // The figures stand still once the race is over.
  if (standings == nullptr || !LevelOutcome::isPlaying()) return;
  if (timeText != nullptr) timeText->text = clockText(static_cast<float>(standings->raceSeconds()));
  if (placeText != nullptr) {
    const int now = place();
    // With place 0 the last text stays.
    if (now > 0)
      placeText->text =
          std::to_string(now) + placeSuffix(now) + " of " + std::to_string(standings->cars);
  }
}

}  // namespace vondra::scenes
