#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra {

// Where a reversing car's wheels will go, as a reversing camera draws it: a point `along`
// metres of travel back of the line `lateral` metres right of the car's middle (negative: left),
// for front wheels turned `steerDegrees` (positive: right) and `wheelbase` metres between the
// axles. In the car's own axes on the ground: x right, z forward, the origin the middle of the
// rear axle. Reversing with the wheels turned right, the lines bend to the right.
platform::Vec2 guideLinePoint(float steerDegrees, float wheelbase, float lateral, float along);

// The guide lines on the ground behind the car: `Left` and `Right` each a row of flat strips
// drawn one after the other along its line, and `Marks` strips across both lines at
// `markDistances` metres behind the bumper. The object itself is put at the middle of the car's
// rear axle each frame it is shown; the strips are its children, placed in its axes, laid on
// the ground found under them (a kerb, a ramp), and their length along a strip is their
// object's z scale.
class GuideLines : public platform::Component {
  VONDRA_COMPONENT(GuideLines)
 public:
  std::vector<platform::GameObject*> Left;
  std::vector<platform::GameObject*> Right;
  std::vector<platform::GameObject*> Marks;
  std::vector<float> markDistances{0.5f, 1.5f, 3.0f};
  float length = 3.0f;  // metres of the lines behind the bumper
  float lift = 0.03f;   // metres over the ground, clear of the road's paint
  float margin = 0.1f;  // metres the lines stand outside the rear wheels

  // Puts the lines behind `car` (its rear wheels `rearLeft` and `rearRight`, its front axle
  // `wheelbase` metres ahead, its bumper `overhang` metres behind the rear axle), for its front
  // wheels at `steerDegrees`.
  void place(const platform::GameObject& car, const platform::Vec3& rearAxle, float halfTrack,
             float wheelbase, float overhang, float steerDegrees);

 private:
  // `point` of the lines' ground plane set on the ground under it, `over` metres up, in the
  // lines' own axes.
  platform::Vec3 onGround(const platform::GameObject& car, platform::Vec2 point, float over) const;
};

}  // namespace vondra
