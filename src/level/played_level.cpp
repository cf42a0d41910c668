/*
 * Looks the director up on each call; only a scene without a GamePlay reads the stored number,
 * with the engine's log at hand.
 */
#include "level/played_level.h"

#include "level/game_play.h"
#include "platform/core/engine.h"
#include "state/level_number.h"
#include "state/stored_keys.h"

namespace vondra {

int playedLevel(const platform::Component& asking) {
  platform::Engine& engine = asking.engine();
  if (const GamePlay* director = engine.findObjectOfType<GamePlay>())
    return director->playedLevel();
  return readCompletedLevelNumber(engine.settings(), engine.log(), keys::Level);
}

}  // namespace vondra
