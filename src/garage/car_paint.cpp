/*
 * Keeps a car's two materials in step with the settings. Enabling and every update run apply,
 * which asks stored for each part's colour with that part's prefix, palette, fallback and log
 * memory. It only reads the settings.
 */
#include "garage/car_paint.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::Color;

const platform::TypeInfo& CarPaint::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<CarPaint>("CarPaint").scalar("carIndex", &CarPaint::carIndex).build();
  return type;
}

void CarPaint::onEnable() {
  apply();
}

void CarPaint::onUpdate() {
  apply();
}

void CarPaint::apply() {
  if (!engine().hasSettings()) return;
  if (body != nullptr) {
    // Looks are matched by pointer, so the material must hold the very texture object that is in
    // the list.
    const bool covered = body->mainTexture != nullptr &&
                         std::find(coveringLooks.begin(), coveringLooks.end(), body->mainTexture) !=
                             coveringLooks.end();
    body->color = covered ? Color{1.0f}
                          : stored(std::string(keys::CarBodyColorPrefix), car_clrs, def_color,
                                   loggedBadBody_);
  }
  if (mirror != nullptr)
    mirror->color =
        stored(std::string(keys::CarMirrorColorPrefix), mirror_clrs, def_mirror, loggedBadMirror_);
}

Color CarPaint::stored(const std::string& prefix, const std::vector<Color>& palette,
                       const Color& fallback, std::optional<int>& loggedBad) {
  const std::string key = keys::numbered(prefix, carIndex);
  const platform::Settings& settings = engine().settings();
  // Tells a car never painted from one with 0 stored, since 0 is a real palette entry.
  if (!settings.hasKey(key)) return fallback;
  const int index = settings.getInt(key, 0);
  if (index >= 0 && static_cast<std::size_t>(index) < palette.size()) {
    // Forgetting the last bad index lets the same one be logged again if it returns after a good
    // pick.
    loggedBad.reset();
    return palette[static_cast<std::size_t>(index)];
  }
  // An empty optional differs from every int, so the first bad index is logged; 7 again stays
  // quiet, 9 is logged.
  if (loggedBad != index) {
    loggedBad = index;
    engine().log().write("CarPaint: " + key + " holds " + std::to_string(index) + ", outside its " +
                         std::to_string(palette.size()) + " colours; the car's own colour shown");
  }
  return fallback;
}

}  // namespace vondra
