#pragma once

#include <memory>
#include <vector>

#include "level/level_run.h"
#include "platform/core/component.h"

namespace vondra::platform {
class AudioClip;
}

namespace vondra {

// Shows a level's checkpoint gates one at a time, in order: each gate passed hides itself and
// shows the next; the last one stays shown.
class CheckpointController : public platform::Component {
  VONDRA_COMPONENT(CheckpointController)
 public:
  std::vector<platform::GameObject*> checkpoints;  // the gates in the order they are passed
  // The gate to pass next, which is also the number passed; class-wide, reset at start.
  static inline int& currentcheckpoint = LevelRun::checkpoint;
  std::shared_ptr<platform::AudioClip> checkpointsound;  // through this object's audio source

  void onStart() override;

  void updatecheckpoint();

 private:
  void playSound();
};

}  // namespace vondra
