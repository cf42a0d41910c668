#pragma once

#include <memory>

#include "platform/render/material.h"

namespace vondra::platform {

// What glows in the dark: a material's "_Glow" (kGlowProperty) is its own light at night, added
// to its colour unlit as "_Emission" is, but scaled by how dark the scene is (darknessOf), so a
// goal, an arrow or a lamp reads at night and looks the same as before by day. 1 shows the
// material's colour at full strength in the dark.
inline constexpr const char* kGlowProperty = "_Glow";
// A material with "_DarkOnly" set (to 1) is drawn only while the scene is dark: the lit pool a
// lamp throws on the ground, a lamp that is only seen lit.
inline constexpr const char* kDarkOnlyProperty = "_DarkOnly";

// The main light's brightness (its largest colour channel times its intensity) at and above
// which it is day, and at and below which it is night; the grey light of rain lies between.
inline constexpr float kDaylightBrightness = 0.75f;
inline constexpr float kNightBrightness = 0.25f;

// `material` with its glow set to `strength`, for building: glowing(plainSurface(...)).
std::shared_ptr<Material> glowing(std::shared_ptr<Material> material, float strength = 1.0f);

// 0 by day, 1 at night, rising in between (rain, dusk); a scene without a main light is lit
// by the renderer's own key light, so it is day.
float darknessOf(float mainLightBrightness);

}  // namespace vondra::platform
