#pragma once

#include <vector>

#include "platform/vehicle/autopilot_guide.h"

namespace vondra::scenes {

// What a race asks of the test autopilot: the player's racing line, turn by turn, at racing
// speed, braking in time for each turn. It steers by a point a little way ahead on the line but
// hands the autopilot a mark far out in that direction (its `carrot`), so the autopilot never
// plans a stop; the speed it asks for does the braking. Nothing to drive to before the start
// (the driving controls hidden); finished once the race is over.
class RaceGuide : public platform::AutopilotGuide {
  VONDRA_COMPONENT(RaceGuide)
 public:
  std::vector<platform::GameObject*> line;  // the turn points, then the end of the race
  platform::GameObject* carrot = nullptr;
  platform::GameObject* controls = nullptr;
  float racingSpeed = 25.0f;   // metres a second on the straights
  float turnSpeed = 9.0f;      // metres a second through a right-angle turn
  float braking = 4.0f;        // metres a second squared it plans its braking with
  float lookAhead = 12.0f;     // metres along the line it steers by
  float reachedRadius = 7.0f;  // metres from a turn point at which the next leg is taken

  platform::GameObject* nextTarget() override;
  float targetSpeed() override;
  bool finished() override;

  std::size_t currentPoint() const { return next_; }

 private:
  platform::Vec3 pointAlong(const platform::Vec3& from, std::size_t point, float metres) const;

  std::size_t next_ = 0;
  platform::Vec3 previous_{0.0f};  // where the current leg began
  bool started_ = false;
};

}  // namespace vondra::scenes
