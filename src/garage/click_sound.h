#pragma once

#include <memory>
#include <vector>

namespace vondra::platform {
class AudioClip;
class AudioSource;
}  // namespace vondra::platform

namespace vondra {

// The profile menu's buttons: entry 0 of `clips`, once, through `source`. Without a source or
// a clip there is nothing to play and the press goes on silently.
void playClick(const std::vector<std::shared_ptr<platform::AudioClip>>& clips,
               platform::AudioSource* source);

}  // namespace vondra
