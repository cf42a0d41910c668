#pragma once

#include "platform/core/component.h"

namespace vondra {
class RaceGamePlay;
}

namespace vondra::scenes {

// The boost button: each press switches the race director's boost effects on (`nosOn`) or off
// again (`nosOff`), and its face says which comes next. The boost goes off by itself after
// `seconds` of scaled time, as a held button would when let go.
class BoostSwitch : public platform::Component {
  VONDRA_COMPONENT(BoostSwitch)
 public:
  RaceGamePlay* director = nullptr;
  platform::GameObject* lit = nullptr;  // shown while the boost is on
  float seconds = 3.0f;

  void toggle();
  bool isOn() const { return on_; }
  // Delayed call.
  void runOut();

 private:
  void set(bool on);
  bool on_ = false;
};

// Keeps its object at the tail of the player's car (the active object tagged "Player"),
// turned with it: the boost flames.
class FollowPlayerCar : public platform::Component {
  VONDRA_COMPONENT(FollowPlayerCar)
 public:
  float height = 0.45f;  // metres above the car's origin
  float behind = 0.3f;   // metres behind its body's tail

  void onLateUpdate() override;
};

}  // namespace vondra::scenes
