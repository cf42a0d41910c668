#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace vondra::platform {

// Plays a clip at its object. Playing is state the windowed runtime's mixer reads; the source
// itself moves `time` on with real time (times pitch) so a clip that does not loop ends on its
// own, headless or not.
class AudioSource : public Component {
  VONDRA_COMPONENT(AudioSource)
 public:
  std::shared_ptr<AudioClip> clip;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;
  float pitch = 1.0f;
  float time = 0.0f;  // playback position in the clip, seconds

  // From the start of the clip. A source without a clip, or one that is disabled or on an
  // inactive object, does not play.
  void play();
  void stop();
  // Keeps the position; play() starts over, unPause() goes on.
  void pause();
  void unPause();
  bool isPlaying() const { return playing_ && !paused_; }

  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace vondra::platform
