#pragma once

#include <memory>

#include "platform/render/sprite.h"

namespace vondra::scenes {

// The minimap's pictures, painted by the game with smooth edges, each `pixels` square.

// The plate round the map: a dark rounded square with a light rim round a rounded window,
// transparent inside the window (where the map shows) and outside the plate's corners.
// `border` pixels of plate on every side of the window.
std::shared_ptr<platform::Sprite> minimapPlate(int pixels, int border);
// The player's car: a white arrow with a dark edge, pointing up.
std::shared_ptr<platform::Sprite> minimapCarIcon(int pixels);
// The next destination: an amber disc with a white ring and dark edge round a dark centre.
std::shared_ptr<platform::Sprite> minimapDestinationIcon(int pixels);
// An opponent: a red dot with a white ring.
std::shared_ptr<platform::Sprite> minimapOpponentIcon(int pixels);

}  // namespace vondra::scenes
