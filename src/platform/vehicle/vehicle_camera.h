#pragma once

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/vehicle/camera_occlusion.h"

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
//
// It moves with the car as the car drives (by the car's own travel over the frame, as far as its
// body's velocity accounts for it), so it stays `distance` behind at any speed; only a car set
// down elsewhere, or a turn, is eased after. It looks `lookAheadSeconds` of travel ahead of the
// car, up to `maxLookAhead` metres. Reversing, it rises by `reverseRise` and looks at the ground
// `reverseLookBehind` metres behind the car, so the way back stays in view. Something solid
// between the car and the eye pulls the eye in front of it at once (see camera_occlusion.h:
// thin props are looked past); it eases out again at `positionSharpness`.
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
  float lookAheadSeconds = 0.35f;  // of the car's travel, looked ahead of it
  float maxLookAhead = 7.0f;       // metres
  float reverseRise = 2.2f;        // metres higher while the car reverses
  float reverseLookBehind = 1.5f;  // metres behind the car it looks at while reversing
  float reverseSharpness = 3.0f;   // per second: how fast it goes to and from the reversing view
  bool keepInView = true;          // pull in front of what stands between the car and the eye
  OcclusionRules occlusion;

  // The car it follows now; null when there is none.
  GameObject* followed() const { return followed_.get(); }
  // 0 driving forward or standing, 1 reversing, eased between.
  float reversing() const { return reversing_; }

  void onLateUpdate() override;

 private:
  GameObject* findFollowed();
  Vec3 keptAboveGround(Vec3 eye, const GameObject& car) const;
  // How far the car went since the last frame by driving: its travel when its body's velocity
  // accounts for it, else nothing (a car set down elsewhere is eased after, not jumped with).
  Vec3 drivenSince(const GameObject& car, const Vec3& focus, float seconds) const;
  // The car's speed along its nose, metres a second, signed.
  static float forwardSpeed(const GameObject& car);

  Handle<GameObject> followed_;
  Vec3 look_{0.0f, 0.0f, 1.0f};
  Vec3 lastFocus_{0.0f};
  float reversing_ = 0.0f;
  bool reverseView_ = false;
};

}  // namespace vondra::platform
