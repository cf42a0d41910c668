#pragma once

#include "platform/core/component.h"

namespace vondra {
class RaceGamePlay;
}

namespace vondra::scenes {

// The boost button: held down it burns the race director's boost (`nosOn`), let go it puts it
// out (`nosOff`). One burn lasts at most `seconds` of scaled time; it goes out by itself then, as
// if let go, and the next press lights it again.
class BoostSwitch : public platform::Component {
  VONDRA_COMPONENT(BoostSwitch)
 public:
  RaceGamePlay* director = nullptr;
  platform::GameObject* lit = nullptr;  // shown while the boost is on
  float seconds = 3.0f;

  void hold();
  void letGo();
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
