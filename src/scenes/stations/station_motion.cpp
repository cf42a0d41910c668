/*
 * Turns the playing state of an Animation and the bool parameters of an Animator into visible
 * movement, frame by frame. Both components look up their driver on their own object in every
 * update, so a missing or disabled one counts as stopped. SweepWhilePlaying records its rest place
 * whenever play begins, while AnimatorPose records its built pose once in onStart, which has to
 * come before its first update.
 */
#include "scenes/stations/station_motion.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr float kTwoPi = 6.2831853f;

// `from` moved towards `to` by at most `step`.
Vec3 approach(const Vec3& from, const Vec3& to, float step) {
  const Vec3 apart = to - from;
  const float distance = glm::length(apart);
  // The last step returns `to` itself rather than a rounded sum, so a caller can test for arrival
  // with ==.
  return distance <= step || distance == 0.0f ? to : from + apart * (step / distance);
}
}  // namespace

// ---- SweepWhilePlaying ----

const platform::TypeInfo& SweepWhilePlaying::staticType() {
  using S = SweepWhilePlaying;
  static const platform::TypeInfo type = platform::TypeBuilder<S>("SweepWhilePlaying")
                                             .field("moved", &S::moved)
                                             .scalar("period", &S::period)
                                             .build();
  return type;
}

GameObject& SweepWhilePlaying::target() {
  return moved != nullptr ? *moved : gameObject();
}

void SweepWhilePlaying::onUpdate() {
  const auto* clip = gameObject().getComponent<platform::Animation>();
  const bool playing = clip != nullptr && clip->isActiveAndEnabled() && clip->isPlaying();
  platform::Transform& at = target().transform();
  const float dt = engine().time().deltaTime;
  // The rest is taken only in the frame play begins; taken every frame, it would follow the moving
  // part and the sweep would pile up.
  if (playing && !playing_) {
    rest_ = at.localPosition;
    phase_ = 0.0f;
  }
  playing_ = playing;
  if (playing) {
    phase_ += dt;
    // Out to the far end and back, starting and turning smoothly.
    const float out = period > 0.0f ? 0.5f - 0.5f * std::cos(kTwoPi * phase_ / period) : 0.0f;
    // With a period of 2, a phase of 0.5 s gives half the sweep, 1 s all of it and 2 s none.
    at.localPosition = rest_ + sweep * out;
  } else if (returnToRest && phase_ > 0.0f) {
    // A phase_ above zero marks a return still owed. Twice the sweep's length a second brings the
    // part home from the far end in half a second, and then the phase is cleared so the transform
    // is left alone.
    at.localPosition = approach(at.localPosition, rest_, glm::length(sweep) * 2.0f * dt);
    if (at.localPosition == rest_) phase_ = 0.0f;
  }
}

// ---- AnimatorPose ----

const platform::TypeInfo& AnimatorPose::staticType() {
  using A = AnimatorPose;
  static const platform::TypeInfo type = platform::TypeBuilder<A>("AnimatorPose")
                                             .field("target", &A::target)
                                             .field("spinner", &A::spinner)
                                             .scalar("speed", &A::speed)
                                             .scalar("turnSpeed", &A::turnSpeed)
                                             .scalar("spinSpeed", &A::spinSpeed)
                                             .build();
  return type;
}

GameObject& AnimatorPose::moved() {
  return target != nullptr ? *target : gameObject();
}

void AnimatorPose::onStart() {
  builtPosition_ = moved().transform().localPosition;
  builtEuler_ = moved().transform().localEulerAngles();
  // The turn is tracked here, not read back from the transform, since one rotation can be written
  // as several sets of angles.
  euler_ = builtEuler_;
}

void AnimatorPose::onUpdate() {
  const auto* animator = gameObject().getComponent<platform::Animator>();
  const bool running = animator != nullptr && animator->isActiveAndEnabled();
  Vec3 wantedPosition = builtPosition_;
  Vec3 wantedEuler = builtEuler_;
  if (running)
    for (const Pose& pose : poses)
      if (pose.when.empty() || animator->getBool(pose.when)) {
        // A later match overwrites an earlier one: with Changebool1 and Changebool3 both true, the
        // changer's arm heads back to its built place.
        wantedPosition = builtPosition_ + pose.offset;
        wantedEuler = builtEuler_ + pose.euler;
      }
  const float dt = engine().time().deltaTime;
  platform::Transform& at = moved().transform();
  at.localPosition = approach(at.localPosition, wantedPosition, speed * dt);
  euler_ = approach(euler_, wantedEuler, turnSpeed * dt);
  at.setLocalEulerAngles(euler_);
  const bool spinning = running && !spinWhen.empty() && animator->getBool(spinWhen) &&
                        (spinStop.empty() || !animator->getBool(spinStop));
  if (spinner != nullptr && spinning) {
    platform::Transform& spun = spinner->transform();
    // Multiplying on the right turns the part about its own axis, and normalizing keeps rounding
    // errors from building up.
    spun.localRotation =
        glm::normalize(spun.localRotation.value() *
                       glm::angleAxis(glm::radians(spinSpeed * dt), Vec3{1.0f, 0.0f, 0.0f}));
  }
}

}  // namespace vondra::scenes
