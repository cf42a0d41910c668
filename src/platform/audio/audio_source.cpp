/*
 * Tracks a sound's play state and position: play() starts from 0, and the update advances the
 * position each frame until the clip ends or loops.
 */
#include "platform/audio/audio_source.h"

#include <cmath>

#include "platform/audio/audio_settings.h"
#include "platform/core/engine.h"

namespace vondra::platform {

const TypeInfo& AudioSource::staticType() {
  static const TypeInfo type = TypeBuilder<AudioSource>("AudioSource")
                                   .op("play", &AudioSource::play)
                                   .op("stop", &AudioSource::stop)
                                   .op("pause", &AudioSource::pause)
                                   .op("unPause", &AudioSource::unPause)
                                   .build();
  return type;
}

void AudioSource::play() {
  // A request without a clip or on an inactive source is dropped, not kept for later.
  if (clip == nullptr || !isActiveAndEnabled()) return;
  playing_ = true;
  paused_ = false;
  time = 0.0f;
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time = 0.0f;
}

void AudioSource::pause() {
  // Ignored when nothing plays, so a stopped source doesn't become paused.
  if (playing_) paused_ = true;
}

void AudioSource::unPause() {
  paused_ = false;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::onUpdate() {
  if (!isPlaying() || engine().service<AudioSettings>().paused) return;
  // Sound goes on in real time, whatever the game's time scale.
  time += engine().time().unscaledDeltaTime * pitch;
  // Without a clip the length counts as 0, which the next check treats as no known end.
  const float length = clip != nullptr ? clip->length : 0.0f;
  if (length <= 0.0f) return;  // not synthesised yet: no end known
  if (time < length) return;
  if (loop)
    time = std::fmod(time, length);
  else
    stop();
}

}  // namespace vondra::platform
