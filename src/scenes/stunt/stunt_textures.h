#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace vondra::scenes {

// The stunt tracks' pictures, painted by the game, each made once and shared. A face of a
// primitive shows its whole texture, so each is painted for a tile of the size that uses it:
// u across the tile, v along it.

// A deck tile of a track (8 m wide, kDeckTileLength long): dark asphalt tinted by the
// material's colour, red and white kerb blocks along both edges and a pale arrow pointing +v.
std::shared_ptr<platform::Texture> deckTexture(int repeats);
// A narrow bridge, 2 x kDeckTileLength a repeat: bare steel plate with a yellow line along each
// edge.
std::shared_ptr<platform::Texture> bridgeTexture(int repeats);
// A take-off ramp: yellow and black chevrons pointing +v.
std::shared_ptr<platform::Texture> kickerTexture();
// A barrier, kDeckTileLength a repeat: red and white blocks along its length.
std::shared_ptr<platform::Texture> barrierTexture(int repeats);
// A black and white chequer, for the final zone and the gate banners.
std::shared_ptr<platform::Texture> chequerTexture();
// A hazard block: diagonal yellow and black stripes.
std::shared_ptr<platform::Texture> hazardTexture();

inline constexpr float kDeckTileLength = 8.0f;

}  // namespace vondra::scenes
