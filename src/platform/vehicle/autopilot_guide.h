#pragma once

#include "platform/core/component.h"

namespace vondra::platform {

// What the running level asks of the driver next, for the runner's autopilot (a test driver that
// plays a level through). Each level scene puts one on an object of its own, so it goes with its
// scene; the autopilot asks it every frame and re-targets when the answer changes.
class AutopilotGuide : public Component {
  VONDRA_COMPONENT(AutopilotGuide)
 public:
  // The object to drive to now; null when there is nothing to drive to (yet).
  virtual GameObject* nextTarget() { return nullptr; }
  // The speed to drive there at, metres a second (slow near parking bays, faster on a track).
  virtual float targetSpeed() { return 10.0f; }
  // True once the level is over (completed or failed): the autopilot stops.
  virtual bool finished() { return false; }
};

}  // namespace vondra::platform
