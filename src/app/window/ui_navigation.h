#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace vondra::platform {
class Engine;
class GameObject;
}  // namespace vondra::platform

namespace vondra::app {

// Moving through the interface without a pointer: Tab and Shift+Tab go through the controls in
// reading order, the arrows and a controller's D-pad go to the nearest control that way (only
// while no car is being driven, when the arrows steer), Enter and the controller's A press the
// selected control. Only controls the pointer could reach count: shown, usable and not covered
// by something drawn over their centre.
class UiNavigation {
 public:
  enum class Move { Next, Previous, Up, Down, Left, Right };
  enum class Action { None, Moved, Pressed };

  // What the event asks of the interface. `arrowsNavigate`: the arrows and the D-pad move the
  // selection (no car is driven).
  static std::optional<Move> moveFor(const SDL_Event& event, bool arrowsNavigate);
  static bool isConfirm(const SDL_Event& event);

  // Handles a key or controller event: moves the selection or presses the selected control.
  // None when the event was not for the interface (the game gets it).
  Action handle(platform::Engine& engine, const SDL_Event& event, platform::Vec2 screenSize);
};

// The controls the player can reach now, in reading order (top row first, left to right).
std::vector<platform::GameObject*> reachableControls(const platform::Engine& engine,
                                                     platform::Vec2 screenSize);
// The control a move goes to from `from` (which may be null or no longer reachable: then the
// first control, or the last for Previous); null when there is none. Stays on `from` when
// nothing lies that way.
platform::GameObject* controlAfterMove(const platform::Engine& engine,
                                       const platform::GameObject* from, UiNavigation::Move move,
                                       platform::Vec2 screenSize);

}  // namespace vondra::app
