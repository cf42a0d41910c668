/*
 * Keeps the name of the clip being played, where an empty name means stopped; enabling and
 * disabling the component start and stop it.
 */
#include "platform/anim/animation.h"

namespace vondra::platform {

const TypeInfo& Animation::staticType() {
  static const TypeInfo type = TypeBuilder<Animation>("Animation")
                                   .op("play", &Animation::playDefault)
                                   .op("stop", &Animation::stop)
                                   .build();
  return type;
}

void Animation::play(std::string_view name) {
  // With no name given and no default clip set, this leaves the component stopped.
  playing_ = name.empty() ? clip : std::string(name);
}

void Animation::stop() {
  playing_.clear();
}

void Animation::onEnable() {
  if (playAutomatically) play();
}

void Animation::onDisable() {
  stop();
}

}  // namespace vondra::platform
