/*
 * Starts the first clip of a list on a source, turning looping off first so that a looping source
 * plays it once.
 */
#include "garage/click_sound.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace vondra {

void playClick(const std::vector<std::shared_ptr<platform::AudioClip>>& clips,
               platform::AudioSource* source) {
  if (source == nullptr || clips.empty() || clips.front() == nullptr) return;
  source->clip = clips.front();
  source->loop = false;
  source->play();
}

}  // namespace vondra
