/*
 * Moves the visible gate along a track to match a shared, class-wide counter. onStart sets the
 * counter to 0 and shows the first gate; updatecheckpoint then reads the counter and brings the
 * gates and the sound in line with it. Nothing here advances the counter, so it has to be raised
 * before updatecheckpoint is called.
 */
#include "race/checkpoint_controller.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"

namespace vondra {

using platform::GameObject;

const platform::TypeInfo& CheckpointController::staticType() {
  using C = CheckpointController;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<C>("CheckpointController")
                                  .op("updatecheckpoint", &C::updatecheckpoint)
                                  .field("checkpoints", &C::checkpoints)
                                  .classWide("currentcheckpoint", currentcheckpoint)
                                  .build();
    return info;
  }();
  return type;
}

void CheckpointController::onStart() {
  currentcheckpoint = 0;
  if (checkpoints.empty()) {
    platform::logStep(*this, "checkpoints is empty; no gate shown");
    return;
  }
  platform::showOrLog(*this, checkpoints[0], true, "checkpoints[0]");
}

void CheckpointController::updatecheckpoint() {
  const int n = static_cast<int>(checkpoints.size());
  const int c = currentcheckpoint;
  // With n = 3 and c = 1, gate 1 is shown and gate 0 hidden; c = 3 takes the branch below, which
  // hides nothing, so gate 2 stays up. Above n nothing happens, not even the sound.
  if (c < n) {
    if (c >= 0) {
      platform::showOrLog(*this, checkpoints[static_cast<std::size_t>(c)], true,
                          "checkpoints[" + std::to_string(c) + "]");
    }
    if (c - 1 >= 0) {
      platform::showOrLog(*this, checkpoints[static_cast<std::size_t>(c - 1)], false,
                          "checkpoints[" + std::to_string(c - 1) + "]");
    }
    playSound();
  } else if (c == n) {
    engine().log().write("sucess");
    playSound();
  }
}

void CheckpointController::playSound() {
  auto* source = getComponent<platform::AudioSource>();
  if (source == nullptr) {
    platform::logStep(*this,
                      "no AudioSource on " + gameObject().name + "; the gate sound is not played");
    return;
  }
  // The source plays the clip it holds, so the gate sound is assigned before play.
  source->clip = checkpointsound;
  source->play();
}

}  // namespace vondra
