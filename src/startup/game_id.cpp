#include "startup/game_id.h"

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

const platform::TypeInfo& GameId::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<GameId>("GameId").build();
  return type;
}

// Runs in the creation step, so the id is stored before any picture location is built.
void GameId::onCreate() {
  engine().log().write(gameid);
  engine().settings().setString(keys::GameId, gameid);
}

}  // namespace vondra
