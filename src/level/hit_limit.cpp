/*
 * Registers the hit limit, resets it when a level starts and passes each frame to updateHitLimit,
 * which does the counting and failing. `hitcount` is a reference to LevelRun::hits, so resetting
 * it here resets that count for all its readers. `instance` names the component that started last.
 */
#include "level/hit_limit.h"

#include "level/hit_limit_update.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/ui/text.h"

namespace vondra {

const platform::TypeInfo& level::staticType() {
  using L = level;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<L>("level")
                                  .op("hitt", &L::hitt)
                                  .field("failedPanel", &L::failedPanel)
                                  .field("controls", &L::controls)
                                  .field("HitText", &L::HitText)
                                  .field("bgAudioSource", &L::bgAudioSource)
                                  .classWide("hitcount", hitcount)
                                  .scalar("totalHit", &L::totalHit)
                                  .scalar("mission", &L::mission)
                                  .build();
    return info;
  }();
  return type;
}

void level::onStart() {
  instance = this;
  hitcount = 0;
  // updateHitLimit sets this once it has failed the level; while it is true the limit does not
  // fail it again.
  mission = false;
}

// The comparison matters when another `level` has started before this one is destroyed: its
// reference must be kept.
void level::onDestroy() {
  // A class-wide reference must not outlive its scene.
  if (instance == this) instance = nullptr;
}

void level::hitt() {
  if (bgAudioSource == nullptr) {
    platform::logUnset(*this, "bgAudioSource");
    return;
  }
  bgAudioSource->clip = bgAudioClips;
  bgAudioSource->play();
}

void level::onUpdate() {
  updateHitLimit(*this);
}

}  // namespace vondra
