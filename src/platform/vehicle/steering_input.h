#pragma once

namespace vondra::platform {

enum class SteeringMode { Buttons, SteeringWheel, Tilt };

// How the player steers, one choice for the whole game.
class SteeringInput {
 public:
  static inline SteeringMode mode = SteeringMode::Buttons;
  static void setMode(SteeringMode newMode) { mode = newMode; }
};

}  // namespace vondra::platform
