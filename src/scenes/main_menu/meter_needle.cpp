/*
 * Turns accumulated time into an angle on a piecewise-linear curve and writes it as the object's
 * local z rotation, once on enable and then on updates while an Animator on the same object is
 * enabled.
 */
#include "scenes/main_menu/meter_needle.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"

namespace vondra::scenes {

const platform::TypeInfo& MeterNeedle::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<MeterNeedle>("MeterNeedle").build();
  return type;
}

float MeterNeedle::readingAt(float seconds) const {
  if (sweep.empty()) return 0.0f;
  if (seconds <= sweep.front().x) return sweep.front().y;
  for (std::size_t i = 1; i < sweep.size(); ++i) {
    const platform::Vec2 from = sweep[i - 1];
    const platform::Vec2 to = sweep[i];
    if (seconds < to.x) {
      const float span = to.x - from.x;
      // With keys (1, 0) and (2, 90), 1.5 seconds gives t = 0.5 and a reading of 45.
      const float t = span > 0.0f ? (seconds - from.x) / span : 1.0f;
      return from.y + (to.y - from.y) * t;
    }
  }
  return sweep.back().y;
}

void MeterNeedle::onEnable() {
  // The elapsed time is not reset here, so a needle enabled again resumes from the reading it had
  // reached.
  show(readingAt(elapsed_));
}

void MeterNeedle::onUpdate() {
  const auto* animator = getComponent<platform::Animator>();
  if (animator == nullptr || !animator->enabled()) return;
  elapsed_ += engine().time().deltaTime;
  show(readingAt(elapsed_));
}

void MeterNeedle::show(float degrees) {
  // An element's rotation turns it counter-clockwise; the reading runs clockwise.
  gameObject().transform().setLocalEulerAngles({0.0f, 0.0f, -degrees});
}

}  // namespace vondra::scenes
