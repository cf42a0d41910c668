#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace vondra::platform {

// Plays a named clip on its object (what a clip moves is the scene's business). With
// playAutomatically the default clip starts whenever the component is enabled; disabling it
// stops the clip.
class Animation : public Component {
  VONDRA_COMPONENT(Animation)
 public:
  std::string clip;  // the default clip
  bool playAutomatically = true;

  // Plays `name`, or the default clip when empty. Nothing plays without a clip name.
  void play(std::string_view name = {});
  void stop();
  bool isPlaying() const { return !playing_.empty(); }
  const std::string& playingClip() const { return playing_; }  // empty when stopped

  void onEnable() override;
  void onDisable() override;

 private:
  void playDefault() { play(); }
  std::string playing_;
};

}  // namespace vondra::platform
