/*
 * Fails the level when the other collider of a trigger contact is tagged "hardals", with the words
 * taken from that object's FailReason. LevelOutcome must accept the failure before the controls
 * are hidden and the panel opens. The shared flag then makes further hazards return at once.
 */
#include "level/level_fail.h"

#include <string>

#include "level/fail_reason.h"
#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"

namespace vondra {

const platform::TypeInfo& LevelFail::staticType() {
  using L = LevelFail;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<L>("LevelFail")
                                  .field("Failed", &L::Failed)
                                  .field("Controls", &L::Controls)
                                  .classWide("fail", fail)
                                  .build();
    return info;
  }();
  return type;
}

void LevelFail::onStart() {
  fail = false;
}

void LevelFail::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "hardals" || fail) return;
  // The zone says what it is: oil, a drop off the track.
  const auto* reason = other.gameObject().getComponent<FailReason>();
  // The reason has to be recorded before `Failed` is shown below, because FailReasonLabel reads it
  // when the panel opens. Without a FailReason the text is empty and the label uses its fallback.
  if (!LevelOutcome::fail(reason != nullptr ? reason->text : std::string())) {
    engine().log().write("LevelFail: the level is already over; the hazard is ignored");
    return;
  }
  platform::showOrLog(*this, Controls, false, "Controls");
  platform::showOrLog(*this, Failed, true, "Failed");
  fail = true;
}

}  // namespace vondra
