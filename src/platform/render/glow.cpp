/*
 * Sets a material's glow and turns the main light's brightness into darkness.
 */
#include "platform/render/glow.h"

#include <algorithm>
#include <cmath>

namespace vondra::platform {

std::shared_ptr<Material> glowing(std::shared_ptr<Material> material, float strength) {
  if (material != nullptr) material->setFloat(kGlowProperty, strength);
  return material;
}

float darknessOf(float mainLightBrightness) {
  // The clamp below would let NaN through.
  if (!std::isfinite(mainLightBrightness)) return 0.0f;
  // Brightness 0.6 gives 0.15 / 0.5 = 0.3.
  const float t =
      (kDaylightBrightness - mainLightBrightness) / (kDaylightBrightness - kNightBrightness);
  return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace vondra::platform
