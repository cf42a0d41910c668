#include "platform/core/sequence.h"

#include "platform/core/engine.h"

namespace vondra::platform {

namespace {
// Frame lengths are floats summed into a double clock: a wait of exactly n frames must not miss
// its frame by a rounding step.
constexpr double kWaitEpsilon = 1e-6;
}  // namespace

void Sequence::promise_type::beginWait(WaitKind kind, float seconds) {
  waitKind = kind;
  waitSeconds = seconds;
  const Time& t = engine->time();
  waitStart = kind == WaitKind::Unscaled ? t.unscaledTime : t.time;
  waitFrame = t.frameCount;
}

bool Sequence::promise_type::due() const {
  const Time& t = engine->time();
  if (t.frameCount <= waitFrame) return false;
  switch (waitKind) {
    case WaitKind::None:
      return true;
    case WaitKind::Scaled:
      // Scaled time stands still at time scale 0, so such a wait does not advance then.
      return waitSeconds <= 0.0f || t.time - waitStart >= waitSeconds - kWaitEpsilon;
    case WaitKind::Unscaled:
      return t.unscaledTime - waitStart >= waitSeconds - kWaitEpsilon;
  }
  return true;
}

}  // namespace vondra::platform
