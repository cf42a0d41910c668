#pragma once

#include <vector>

#include "platform/core/component.h"

namespace vondra::platform {
class Text;
}

namespace vondra::scenes {

// On a race's finish line: counts the cars as they cross it, in order, with their times from
// the go (the moment the live opponents are released), and writes the player's place on the
// race-complete panel. Each crossing is written to the debug log once per car.
class RaceStandings : public platform::Component {
  VONDRA_COMPONENT(RaceStandings)
 public:
  platform::GameObject* released = nullptr;  // the live opponents: shown at the go
  platform::Text* placeLabel = nullptr;      // on the race-complete panel
  int cars = 4;                              // the player and the opponents

  void onUpdate() override;
  void onTriggerEnter(platform::Collider& other) override;

  int crossed() const { return static_cast<int>(finished_.size()); }
  // 0 until the player crossed.
  int playerPlace() const { return playerPlace_; }
  bool hasCrossed(const platform::GameObject& car) const;
  // Every car but the player's has crossed.
  bool opponentsHome() const { return crossed() - (playerPlace_ > 0 ? 1 : 0) >= cars - 1; }
  // Scaled seconds since the go; 0 before it.
  double raceSeconds() const;

 private:
  std::vector<const platform::GameObject*> finished_;
  double goTime_ = -1.0;
  int playerPlace_ = 0;
};

// "1st", "2nd", "3rd", "4th" ...
const char* placeSuffix(int place);

}  // namespace vondra::scenes
