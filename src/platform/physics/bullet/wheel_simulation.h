#pragma once

#include "platform/physics/bullet/ray_cast.h"

class btDiscreteDynamicsWorld;

namespace vondra::platform::bullet {

struct BodyRecord;

// The cars' wheels: each wheel is a ray cast down the body's up axis from its mount, a spring and
// damper pushing the body up, and a tyre whose grip pushes the body along and across the ground.
// The tyre works by impulses that cancel the wheel's sideways slide (as far as its grip allows),
// so the car goes where its wheels point: steady at walking pace, sliding only when asked for
// more grip than it has. A car's rays are cast against the objects near the car, looked up once
// for all its wheels.
class WheelSimulation {
 public:
  explicit WheelSimulation(btDiscreteDynamicsWorld& world) : world_(&world) {}

  // One Bullet step of `seconds` for the wheels of `body` (before the world steps).
  void apply(BodyRecord& body, float seconds);
  // After the step: the wheels' state for the game (grounded, compression, spin, ground point).
  void publish(BodyRecord& body, float seconds);

 private:
  btDiscreteDynamicsWorld* world_;
  RayNeighbourhood near_;
};

}  // namespace vondra::platform::bullet
