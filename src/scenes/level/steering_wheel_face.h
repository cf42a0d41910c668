#pragma once

#include <memory>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"

namespace vondra::scenes {

// A steering wheel seen from the driver's seat, drawn by the game: a padded rim with a marker at
// its top, three spokes and a hub, on a transparent square.
std::shared_ptr<platform::Sprite> steeringWheelPicture();

// Dresses the on-screen steering wheel control `wheel` (a button of `size`): a dark round well
// behind, and the wheel itself on a child "Face" that turns with the player's steering.
void dressSteeringWheel(platform::Scene& scene, platform::GameObject& wheel, platform::Vec2 size);

}  // namespace vondra::scenes
