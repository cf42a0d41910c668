/*
 * Moves a camera along a row of viewpoints, one frame at a time. Both buttons run the same glide
 * with a step of 1 or -1, which advances the shared index, sets the shared target and blends from
 * where the camera stood.
 */
#include "garage/smothlyfollowcam.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

const platform::TypeInfo& smothlyfollowcam::staticType() {
  using C = smothlyfollowcam;
  static const platform::TypeInfo type =
      platform::TypeBuilder<C>("smothlyfollowcam")
          .op("next", &C::next)
          .op("previous", &C::previous)
          .field("Cars", &C::Cars)
          .scalar("CurrentActiveCarIndex", &C::CurrentActiveCarIndex)
          .build();
  return type;
}

// Seven viewpoints give 4 and three give 2; an empty list gives -1, so glide refuses every step.
int smothlyfollowcam::lastIndex() const {
  return std::min(static_cast<int>(Cars.size()), kMaxViewpoints) - 1;
}

void smothlyfollowcam::next() {
  startSequence(MoveObject());
}

void smothlyfollowcam::previous() {
  startSequence(PreviousObject());
}

Sequence smothlyfollowcam::MoveObject() {
  return glide(1);
}

Sequence smothlyfollowcam::PreviousObject() {
  return glide(-1);
}

Sequence smothlyfollowcam::glide(int step) {
  const platform::Vec3 start = transform().position();
  const int wanted = CurrentActiveCarIndex + step;
  // Tested before the index changes, so a refused press alters nothing.
  if (wanted < 0 || wanted > lastIndex()) co_return;
  GameObject* viewpoint = Cars[static_cast<std::size_t>(wanted)];
  if (viewpoint == nullptr) {
    engine().log().write("smothlyfollowcam: viewpoint " + std::to_string(wanted) +
                         " is not set; the camera stays");
    co_return;
  }
  CurrentActiveCarIndex = wanted;
  targetPosition = viewpoint->transform().position();
  const platform::Handle<GameObject> held = viewpoint->handle();
  float elapsed = 0.0f;
  while (elapsed <= MOVEMENT_TIME) {
    // The share of the way covered: 0.75 s gives 0.5, the midpoint. The loop's condition keeps it
    // at 1 or below, so the camera cannot overshoot.
    const float f = elapsed / MOVEMENT_TIME;
    transform().setPosition(start + (targetPosition - start) * f);
    // The viewpoint the index names now: a later press may have moved it on.
    GameObject* current =
        CurrentActiveCarIndex >= 0 && CurrentActiveCarIndex < static_cast<int>(Cars.size())
            ? Cars[static_cast<std::size_t>(CurrentActiveCarIndex)]
            : held.get();
    if (current != nullptr) transform().setRotation(current->transform().rotation());
    elapsed += engine().time().deltaTime;
    co_await platform::nextFrame();
  }
}

}  // namespace vondra
