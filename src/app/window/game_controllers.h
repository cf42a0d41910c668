#pragma once

#include <SDL.h>

#include <map>
#include <string>

#include "platform/core/debug_log.h"

namespace vondra::app {

// The game controllers plugged in: opened as they arrive, closed as they leave, so their
// buttons and sticks come as controller events.
class GameControllers {
 public:
  explicit GameControllers(platform::DebugLog& log) : log_(&log) {}
  GameControllers(const GameControllers&) = delete;
  GameControllers& operator=(const GameControllers&) = delete;
  ~GameControllers();

  // Device added or removed; true when the event was one of those.
  bool handle(const SDL_Event& event);
  std::size_t count() const { return open_.size(); }

 private:
  void add(int deviceIndex);
  void remove(SDL_JoystickID instance);

  platform::DebugLog* log_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace vondra::app
