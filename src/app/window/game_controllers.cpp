/*
 * Keeps the SDL handles of the opened controllers by instance id: an added event opens one, a
 * removed event closes it, and the destructor closes those still open. It must therefore be
 * destroyed before SDL's controller subsystem is shut down.
 */
#include "app/window/game_controllers.h"

namespace vondra::app {

GameControllers::~GameControllers() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool GameControllers::handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    add(event.cdevice.which);  // a device index here
    return true;
  }
  if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    remove(event.cdevice.which);  // an instance id here
    return true;
  }
  return false;
}

void GameControllers::add(int deviceIndex) {
  // A device index can shift as devices come and go. The instance id stays the same while the
  // device is connected, and the removal event carries it.
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (instance < 0 || open_.count(instance) > 0) return;  // already open (added at start)
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) {
    log_->write(std::string("controller: cannot open a game controller: ") + SDL_GetError());
    return;
  }
  open_[instance] = controller;
  const char* name = SDL_GameControllerName(controller);
  log_->write(std::string("controller: connected ") +
              (name != nullptr ? name : "a game controller"));
}

void GameControllers::remove(SDL_JoystickID instance) {
  const auto it = open_.find(instance);
  // A controller that could not be opened has no entry, so its removal passes without a log line.
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  log_->write("controller: disconnected");
}

}  // namespace vondra::app
