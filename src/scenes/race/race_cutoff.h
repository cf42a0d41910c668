#pragma once

#include "platform/core/component.h"

namespace vondra::platform {
class Text;
}

namespace vondra::scenes {

class RaceStandings;

// On a race's finish line: a race ends for a player who does not finish. Once every opponent
// has crossed the line, the player has `graceSeconds` of scaled time to cross it too, counted
// down on `notice` ("Finish within 0:20!", on `noticeText`); past them the race is over, in last
// place and with no coins: the result panel `overPanel` shows the place on `overPlace` ("You
// finished 4th of 4") with its restart and home buttons, and the driving controls, the car and the
// race's music are switched off as at the finish.
class RaceCutoff : public platform::Component {
  VONDRA_COMPONENT(RaceCutoff)
 public:
  static constexpr float kGraceSeconds = 20.0f;

  RaceStandings* standings = nullptr;
  float graceSeconds = kGraceSeconds;
  platform::GameObject* notice = nullptr;  // on the HUD, hidden until the opponents are home
  platform::Text* noticeText = nullptr;
  platform::GameObject* overPanel = nullptr;
  platform::Text* overPlace = nullptr;

  void onUpdate() override;

  bool isOver() const { return over_; }

 private:
  void endRace();

  double graceFrom_ = -1.0;  // scaled time the last opponent crossed
  bool over_ = false;
};

}  // namespace vondra::scenes
