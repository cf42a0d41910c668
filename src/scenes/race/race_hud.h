#pragma once

#include <vector>

#include "platform/core/component.h"
#include "scenes/race/race_course.h"

namespace vondra::platform {
class Text;
}

namespace vondra::scenes {

class RaceStandings;

// On a race's content: while the race runs, the HUD shows the player's place ("2nd of 4"),
// counting the opponents already home and those further along the course, and the time since
// the go ("1:23").
class RaceHud : public platform::Component {
  VONDRA_COMPONENT(RaceHud)
 public:
  RaceStandings* standings = nullptr;
  std::vector<platform::GameObject*> opponents;  // the live ones
  RaceCourse course;
  platform::Text* placeText = nullptr;
  platform::Text* timeText = nullptr;

  void onUpdate() override;

  // The player's place now, 1 for the lead; 0 with no car of the player's on show.
  int place() const;
};

}  // namespace vondra::scenes
