#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

class CarController;

// Drives the car controller on its object without a player: along `waypoints` (in order, looping
// when `loop` is set) or, with no waypoints, towards `target`, at `targetSpeed`. It slows for
// corners ahead and for the goal, stops within `arriveDistance` of the last point, and backs out
// when the car is stuck against something. Race opponents, traffic, police and the test
// autopilot all use it.
class AutoDriver : public Component {
  VONDRA_COMPONENT(AutoDriver)
 public:
  std::vector<GameObject*> waypoints;
  GameObject* target = nullptr;
  bool loop = false;
  float targetSpeed = 12.0f;    // metres a second on the straight
  float cornerSpeed = 6.0f;     // metres a second through a right-angle turn
  float arriveDistance = 1.5f;  // metres from the goal at which it stops
  float waypointRadius = 4.0f;  // metres from a waypoint at which the next one is taken
  bool stopAtGoal = true;       // brake to a stop at the goal (else drive through it)
  // False: it works out each frame what it would do (`wish`) but leaves the car's controls to
  // whatever else drives them (the runner then presses the keys a player would).
  bool drives = true;

  struct Wish {
    float steer = 0.0f;
    float throttle = 0.0f;
    float brake = 0.0f;
  };
  // What it set, or would have set, on the car's controls this frame.
  const Wish& wish() const { return wish_; }

  // Where it is heading now; null when it has nowhere to go.
  GameObject* currentGoal() const;
  std::size_t currentWaypoint() const { return waypoint_; }
  bool arrived() const { return arrived_; }
  // Starts over at the first waypoint.
  void restart();

  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  CarController* car();
  void decide(CarController& car);
  void steerTowards(CarController& car, const Vec3& goal, float wantedSpeed);
  float speedFor(const Vec3& position, const Vec3& goal) const;

  CarController* car_ = nullptr;
  Wish wish_;
  std::size_t waypoint_ = 0;
  bool arrived_ = false;
  float stuckSeconds_ = 0.0f;
  float reverseSeconds_ = 0.0f;
  float detourSeconds_ = 0.0f;
  float detourSide_ = 1.0f;
  float sinceDetour_ = 1e9f;  // the steering while backing out; the detour steers the other way
};

}  // namespace vondra::platform
