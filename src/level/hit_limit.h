#pragma once

#include <memory>

#include "level/level_run.h"
#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class AudioClip;
class AudioSource;
class Text;
}  // namespace vondra::platform

namespace vondra {

// The hit limit of a level. Holds the class-wide count of obstacle hits, which the car's
// indicator raises and a new level starts afresh.
class level : public platform::Component {
  VONDRA_COMPONENT(level)
 public:
  static inline int& hitcount = LevelRun::hits;
  int totalHit = 0;
  platform::GameObject* failedPanel = nullptr;
  platform::GameObject* controls = nullptr;
  platform::Text* HitText = nullptr;
  bool mission = false;
  platform::AudioSource* bgAudioSource = nullptr;
  std::shared_ptr<platform::AudioClip> bgAudioClips;
  static inline level* instance = nullptr;
  // What the hit limit has said: each line once per level, not every frame.
  platform::OneTimeLog said;

  void onStart() override;
  // The hit limit: fails the level once the hits run out (level/hit_limit_update.h).
  void onUpdate() override;
  void onDestroy() override;

  // Plays bgAudioClips on bgAudioSource.
  void hitt();
};

}  // namespace vondra
