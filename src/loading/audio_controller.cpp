/*
 * Keeps the stored sound choice, the toggle, the picture and the audio source's mute in step.
 * Enabling carries the stored choice out to the other three, while a toggle change goes the other
 * way and ends in the settings. Missing parts are logged.
 */
#include "loading/audio_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

const platform::TypeInfo& AudioController::staticType() {
  using C = AudioController;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("AudioController")
                                             .op("AudioControl", &C::AudioControl)
                                             .field("audio", &C::audio)
                                             .build();
  return type;
}

void AudioController::showSprite(const std::shared_ptr<platform::Sprite>& sprite) {
  if (auto* image = getComponent<platform::Image>())
    image->sprite = sprite;
  else
    faults_.write(engine().log(), "AudioController: no picture on " + gameObject().name);
}

// Takes the opposite of the sound choice, so callers pass !soundOn.
void AudioController::setMuted(bool muted) {
  if (audio != nullptr)
    audio->mute = muted;
  else
    faults_.write(engine().log(), "AudioController: audio is not set; nothing to mute");
}

void AudioController::onEnable() {
  const bool soundOn = isSoundOn(engine().settings());
  auto* toggle = getComponent<platform::Toggle>();
  if (toggle == nullptr)
    faults_.write(engine().log(), "AudioController: no toggle on " + gameObject().name);
  // Setting the toggle runs its handlers when the value changes, AudioControl among them, which
  // then stores the same choice.
  showSprite(soundOn ? On : Off);
  if (toggle != nullptr) toggle->setIsOn(soundOn);
  // Needed besides the toggle's handler, which does not run when the toggle already has the stored
  // value or is missing.
  setMuted(!soundOn);
}

void AudioController::AudioControl() {
  auto* toggle = getComponent<platform::Toggle>();
  // Without a toggle there is no choice to read, so the stored one is kept.
  if (toggle == nullptr) {
    faults_.write(engine().log(), "AudioController: no toggle on " + gameObject().name);
    return;
  }
  const bool soundOn = toggle->isOn();
  showSprite(soundOn ? On : Off);
  setMuted(!soundOn);
  // Writes the same key that onEnable's choice comes from, so the next enable shows this state.
  engine().settings().setString(keys::Audio, soundOn ? keys::On : keys::Off);
}

}  // namespace vondra
