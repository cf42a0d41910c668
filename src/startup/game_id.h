#pragma once

#include <string>

#include "platform/core/component.h"

namespace vondra {

// Records the game's identifier, the prefix of the start-up pictures' file names.
class GameId : public platform::Component {
  VONDRA_COMPONENT(GameId)
 public:
  std::string gameid;

  void onCreate() override;
};

}  // namespace vondra
