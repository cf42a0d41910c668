#pragma once

#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace vondra::scenes {

// The race's pictures, painted by the game and shared by every race (made once each).

// Black and white squares, `columns` across and `rows` down: the finish line and arch.
std::shared_ptr<platform::Texture> chequeredTexture(int columns, int rows);
// Red and white diagonal stripes: barrier boards and the gantry's legs.
std::shared_ptr<platform::Texture> barrierStripesTexture();
// A banner of `ground` colour with `word` in big white capitals inside a chequered edge
// ("START", "FINISH", "RACE"); letters it has no shape for stay blank.
std::shared_ptr<platform::Texture> bannerTexture(std::string_view word,
                                                 const platform::Color& ground);
// Rippled blue water over a muddy edge: a flooded side street.
std::shared_ptr<platform::Texture> floodTexture();
// A dug pit: dark earth going down, a concrete rim and yellow-black hazard edge.
std::shared_ptr<platform::Texture> pitTexture();

}  // namespace vondra::scenes
