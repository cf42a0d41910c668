#include "level/level_scoring.h"

#include <algorithm>
#include <string>

#include "level/hit_limit.h"
#include "level/time_controller.h"
#include "level/track_coin.h"
#include "menu/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "state/level_number.h"
#include "state/stored_keys.h"
#include "state/stored_stars.h"

namespace vondra {

namespace {

// The limit the clock started from, as it chose it: a test drive's, the level's from its table,
// else the scene's own (unknown here: then the level counts as having had time to spare).
float timeLeftShare(const platform::Engine& engine, const TimeController& clock) {
  float limit = 0.0f;
  if (UI_Manager::Trialbool) {
    limit = TimeController::kTrialSeconds;
  } else {
    // Read quietly: the clock has already said what it made of a stored text that is no number.
    const std::string stored = engine.settings().getString(keys::Level, "");
    const int level = stored.empty() ? 0 : parseLevelNumber(stored).value_or(kFallbackLevelNumber);
    if (level >= 0 && static_cast<std::size_t>(level) < clock.timeToCompleteLevels.size())
      limit = static_cast<float>(clock.timeToCompleteLevels[static_cast<std::size_t>(level)]);
  }
  if (!(limit > 0.0f)) return 1.0f;
  return std::clamp(clock.timeToCompleteLevel / limit, 0.0f, 1.0f);
}

bool onPlayedTrack(const TrackCoin& coin) {
  // A taken coin hides itself; the track it lies on stays shown while it is played.
  const platform::GameObject* track = coin.gameObject().parent();
  return track != nullptr ? track->activeInHierarchy() : coin.gameObject().activeInHierarchy();
}

}  // namespace

LevelResult runningLevelResult(const platform::Component& asking, const platform::GameObject* bay) {
  const platform::Engine& engine = asking.engine();
  LevelResult result;
  if (const auto* clock = engine.findObjectOfType<TimeController>())
    result.timeLeft = timeLeftShare(engine, *clock);
  // The counter is the level's: without a hit limit in the scene it is not kept afresh.
  if (level::instance != nullptr) result.hits = level::hitcount;
  for (const TrackCoin* coin : engine.componentsOf<TrackCoin>()) {
    if (!onPlayedTrack(*coin)) continue;
    ++result.coinsOnTrack;
    if (coin->taken()) ++result.coinsTaken;
  }
  if (bay != nullptr)
    if (const platform::GameObject* car = engine.findWithTag("Player"))
      result.park = measureAlignment(*car, *bay);
  return result;
}

void payWithStars(const platform::Component& asking, std::string_view mode, int level, int reward,
                  std::string_view unlockPrefix, const LevelResult& result) {
  platform::Settings& settings = asking.engine().settings();
  ScoredCompletion scored;
  scored.mode = std::string(mode);
  scored.level = level;
  scored.stars = levelStars(mode, result);
  scored.result = result;
  scored.previous = storedStars(settings, mode, level);
  payUnlockAndStar(settings, reward, unlockPrefix, mode, level, scored.stars);
  scored.best = storedStars(settings, mode, level);
  LevelScoring::keep(std::move(scored));
}

}  // namespace vondra
