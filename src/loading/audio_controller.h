#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class AudioSource;
class Sprite;
}  // namespace vondra::platform

namespace vondra {

// The sound switch: mutes or unmutes `audio` and remembers the choice across runs. Uses the
// picture and the toggle on its own object.
class AudioController : public platform::Component {
  VONDRA_COMPONENT(AudioController)
 public:
  std::shared_ptr<platform::Sprite> On;   // shown while sound is on
  std::shared_ptr<platform::Sprite> Off;  // shown while sound is off
  platform::AudioSource* audio = nullptr;

  // Shows the stored choice: only exactly "On" means sound on.
  void onEnable() override;

  // Bound to the toggle's value change: applies and stores the toggle's state.
  void AudioControl();

 private:
  void showSprite(const std::shared_ptr<platform::Sprite>& sprite);
  void setMuted(bool muted);

  platform::OneTimeLog faults_;
};

}  // namespace vondra
