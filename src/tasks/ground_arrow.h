#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra {

// Lays a guide arrow flat along the ground: it takes the heading of the object it hangs under
// (a LookAtDestination, which points it at the target in all three dimensions) and keeps only
// its level part, then tips the arrow's face `tilt` degrees towards the back of `car`, where
// the follow camera sits, so the player sees its face, never its edge, wherever it points.
class GroundArrow : public platform::Component {
  VONDRA_COMPONENT(GroundArrow)
 public:
  platform::GameObject* car = nullptr;
  float tilt = 35.0f;

  void onLateUpdate() override;
};

// The world rotation of an arrow (its forward axis the arrow's point, its up the normal of its
// face) pointing along the ground towards `direction`, its face tipped `tiltDegrees` towards
// `viewerSide` (a level direction from the arrow to the viewer). False, with `out` untouched,
// when `direction` or `viewerSide` has no level part.
bool groundArrowRotation(const platform::Vec3& direction, const platform::Vec3& viewerSide,
                         float tiltDegrees, platform::Quat& out);

}  // namespace vondra
