#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace vondra::scenes {

// The city's pictures, painted by the game. Each is made once and shared (a renderer batches
// by texture, so every street shares one and every facade of a size shares one). A face of a
// primitive shows its whole texture, so a picture is painted for the size of what it covers.

// A street between two junctions, as a road plane of kStreetWidth x the street's length: its
// u runs across (to +x), its v along (to +z). Dashed centre line, lane edges, parking strip
// ticks, a zebra crossing and a stop line at either end.
std::shared_ptr<platform::Texture> streetTexture();
// A junction: plain, patched asphalt.
std::shared_ptr<platform::Texture> junctionTexture();
// A block's top: paving slabs inside a light kerb edge.
std::shared_ptr<platform::Texture> pavementTexture();
// The plaza's top: rings of paving round the middle.
std::shared_ptr<platform::Texture> plazaTexture();
// The park's top: a paved edge, a lawn, a cross of paths and a ring path round the middle.
std::shared_ptr<platform::Texture> parkTexture();
// An open lot's floor: concrete, or asphalt painted with bays along its far (+v) edge.
std::shared_ptr<platform::Texture> lotTexture(bool bays);
// Grass for the land round the city and the courtyards.
std::shared_ptr<platform::Texture> grassTexture();

// The sky at night, all round (a panorama: u round the horizon, v from straight up to straight
// down): deep blue with stars over a paler horizon, or, `overcast`, low cloud lit from below by
// the city.
std::shared_ptr<platform::Texture> nightSkyTexture(bool overcast);

// How a building's windows look.
enum class FacadeStyle { Office, Apartment, Shop, Warehouse };

// One face of a building of `bays` window bays across and `floors` floors: a light wall (the
// material's colour tints it) with dark glass.
std::shared_ptr<platform::Texture> facadeTexture(FacadeStyle style, int bays, int floors);
// The same face at night, for a surface that glows with kFacadeGlow: its lit windows bright,
// the rest as dark as the unlit face would be in the night's ambient light. `variant` (0 or 1)
// chooses which windows are lit.
std::shared_ptr<platform::Texture> nightFacadeTexture(FacadeStyle style, int bays, int floors,
                                                      int variant);
inline constexpr float kFacadeGlow = 1.0f;
inline constexpr int kNightVariants = 2;

}  // namespace vondra::scenes
