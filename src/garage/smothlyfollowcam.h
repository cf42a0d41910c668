#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra {

// A camera that glides from one viewpoint of `Cars` to the next (or the previous) in 1.5 s of
// scaled time, taking each viewpoint's rotation at once. At most the first five viewpoints are
// used; at either end of the row a press leaves the camera where it is.
class smothlyfollowcam : public platform::Component {
  VONDRA_COMPONENT(smothlyfollowcam)
 public:
  std::vector<platform::GameObject*> Cars;

 private:
  int CurrentActiveCarIndex = 0;
  platform::Vec3 targetPosition{0.0f};

 public:
  static constexpr float MOVEMENT_TIME = 1.5f;
  static constexpr int kMaxViewpoints = 5;

  int currentActiveCarIndex() const { return CurrentActiveCarIndex; }

  void next();
  void previous();

  platform::Sequence MoveObject();
  platform::Sequence PreviousObject();

 private:
  // The last viewpoint a glide may reach: the fifth, or the last there is.
  int lastIndex() const;
  platform::Sequence glide(int step);
};

}  // namespace vondra
