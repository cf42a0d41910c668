#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::scenes {

// What a wash machine's clip shows: while the Animation on this object plays, `moved` (this
// object when unset) travels from the place it stood when the clip started out by `sweep`
// (metres, in its parent's axes) and back, once every `period` seconds of scaled time. When the
// clip stops, a machine with `returnToRest` eases back to that place; the others stay where the
// clip left them (the wash sets its brushes back itself).
class SweepWhilePlaying : public platform::Component {
  VONDRA_COMPONENT(SweepWhilePlaying)
 public:
  platform::GameObject* moved = nullptr;
  platform::Vec3 sweep{0.0f, 0.0f, 1.0f};
  float period = 3.0f;
  bool returnToRest = true;

  void onUpdate() override;

 private:
  platform::GameObject& target();
  bool playing_ = false;
  float phase_ = 0.0f;  // seconds into the clip
  platform::Vec3 rest_{0.0f};
};

// What a tire machine's animator parameters show: `target` (this object when unset) moves to the
// pose of the last entry of `poses` whose parameter is true on the Animator of this object, or
// back to where it was built while none is (or the animator is off), at `speed` metres and
// `turnSpeed` degrees a second of scaled time. While `spinWhen` is true and `spinStop` is not,
// `spinner` turns about its own x axis at `spinSpeed` degrees a second.
class AnimatorPose : public platform::Component {
  VONDRA_COMPONENT(AnimatorPose)
 public:
  struct Pose {
    std::string when;             // the animator's bool parameter; empty: while the animator runs
    platform::Vec3 offset{0.0f};  // from the built place, in the parent's axes
    platform::Vec3 euler{0.0f};   // degrees, added to the built rotation
  };
  platform::GameObject* target = nullptr;
  std::vector<Pose> poses;
  float speed = 0.5f;
  float turnSpeed = 60.0f;
  std::string spinWhen;
  std::string spinStop;
  platform::GameObject* spinner = nullptr;
  float spinSpeed = 360.0f;

  void onStart() override;
  void onUpdate() override;

 private:
  platform::GameObject& moved();
  platform::Vec3 builtPosition_{0.0f};
  platform::Vec3 builtEuler_{0.0f};
  platform::Vec3 euler_{0.0f};
};

}  // namespace vondra::scenes
