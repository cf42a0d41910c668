#pragma once

#include <memory>

#include "platform/render/sprite.h"

namespace vondra::scenes {

// The profile's pictures, drawn by the game so the scene needs no picture files.

// A driver's portrait in a round frame: 0 a man with short hair, 1 a woman with long hair.
std::shared_ptr<platform::Sprite> driverPortrait(int gender);

}  // namespace vondra::scenes
