#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace vondra::platform {

// A third-person camera that chases a car: `distance` metres behind it (along its heading, level
// with the ground) and `height` metres up, looking at a point `lookHeight` above the car's
// origin. It follows `target`, or when that is null the active object tagged "Player" (a level
// shows one of several cars). Placed after every update of the frame.
//
// It eases towards that place and view at rates per second, so it moves the same whatever the
// frame rate, and stands still while the game is paused. It keeps `minimumHeight` above the car
// and above the ground under it, and never looks straight up or down: at distance 0, or with no
// view to take, it keeps the rotation it had.
class VehicleCamera : public Component {
  VONDRA_COMPONENT(VehicleCamera)
 public:
  GameObject* target = nullptr;
  float distance = 6.0f;
  float height = 2.0f;
  float lookHeight = 1.0f;         // metres above the car's origin it looks at
  float positionSharpness = 4.0f;  // per second: how fast it closes on its place
  float rotationSharpness = 8.0f;  // per second: how fast it turns to its view
  float minimumHeight = 0.5f;      // metres above the car and the ground

  // The car it follows now; null when there is none.
  GameObject* followed() const { return followed_.get(); }

  void onLateUpdate() override;

 private:
  GameObject* findFollowed();
  Vec3 keptAboveGround(Vec3 eye, const GameObject& car) const;

  Handle<GameObject> followed_;
  Vec3 look_{0.0f, 0.0f, 1.0f};
};

}  // namespace vondra::platform
