#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::scenes {

// On a race's content: when the race is switched on, it puts the race's opponents on their
// places of its grid (the motionless ones shown during the countdown and the live ones released
// at the go, the same place each), gives each live one its racing line and pace, and moves the
// finish camera to this race's finish.
class RaceStartGrid : public platform::Component {
  VONDRA_COMPONENT(RaceStartGrid)
 public:
  std::vector<platform::GameObject*> places;  // entry i: opponent i's place on the grid
  std::vector<platform::GameObject*> lines;   // entry i: opponent i's line, its children in order
  std::vector<platform::GameObject*> opponents;  // the live ones
  std::vector<platform::GameObject*> dummies;    // the motionless ones
  std::vector<float> speeds;                     // entry i: opponent i's pace on the straights
  float turnSpeed = 8.0f;
  platform::GameObject* finishView = nullptr;  // where the finish camera stands
  platform::GameObject* finishCamera = nullptr;
  std::vector<platform::Vec3> course;  // the junctions the race passes, in order
  float clearance = 8.0f;              // metres from the course's centre line kept clear

  void onCreate() override;

 private:
  void clearParkedCars();
};

}  // namespace vondra::scenes
