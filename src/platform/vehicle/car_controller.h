#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

// The car's controls as the physics backend reads them each step: steer -1 (left) .. 1
// (right), throttle and brake 0..1. While it is enabled on an active object it takes them from
// the game's input each frame: the horizontal axis steers, the vertical one drives forward (back
// on it brakes), and the brake key brakes fully. The speed is measured from how far the car really
// moved in the last frame, so it is right whatever moves it.
class CarController : public Component {
  VONDRA_COMPONENT(CarController)
 public:
  float steer = 0.0f;
  float throttle = 0.0f;
  float brake = 0.0f;
  float maxSpeed = 40.0f;  // metres a second

  float speed() const { return speed_; }  // metres a second

  void onEnable() override;
  void onUpdate() override;
  void onLateUpdate() override;

 private:
  Vec3 lastPosition_{0.0f};
  float speed_ = 0.0f;
};

}  // namespace vondra::platform
