#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace vondra::scenes {

// Pictures the menu draws itself, so the scene needs no picture files.

// A loading picture: a sky-to-road gradient with a car's side view in front of it.
std::shared_ptr<platform::Sprite> loadingPicture(const platform::Color& sky,
                                                 const platform::Color& ground,
                                                 const platform::Color& car);
// A button face: a rounded block of `fill` with a darker rim.
std::shared_ptr<platform::Sprite> buttonFace(const platform::Color& fill);
// The sound switch's two faces: a speaker with sound waves, or crossed out.
std::shared_ptr<platform::Sprite> speakerIcon(bool soundOn);
// A padlock.
std::shared_ptr<platform::Sprite> padlockIcon();

}  // namespace vondra::scenes
