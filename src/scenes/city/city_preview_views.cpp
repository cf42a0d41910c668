/*
 * Switches between street and city views by enabling or disabling the overview camera alone; the
 * follow camera is not touched. The stored settings are read once, at start, and not written here.
 */
#include "scenes/city/city_preview_views.h"

#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::scenes {

namespace {
constexpr const char* kLookKey = "CityPreviewLook";
constexpr const char* kViewKey = "CityPreviewView";
// Bits of the stored look, so they combine: 3 is night and rain.
constexpr int kNight = 1;
constexpr int kRain = 2;
constexpr int kOverview = 1;
}  // namespace

const platform::TypeInfo& CityPreviewViews::staticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<CityPreviewViews>("CityPreviewViews")
                                             .op("showOverview", &CityPreviewViews::showOverview)
                                             .op("showStreet", &CityPreviewViews::showStreet)
                                             .field("overview", &CityPreviewViews::overview)
                                             .field("look", &CityPreviewViews::look)
                                             .build();
  return info;
}

void CityPreviewViews::showOverview() {
  if (overview != nullptr) overview->setEnabled(true);
}

void CityPreviewViews::showStreet() {
  if (overview != nullptr) overview->setEnabled(false);
}

void CityPreviewViews::onStart() {
  const platform::Settings& settings = engine().settings();
  const int stored = settings.getInt(kLookKey, 0);
  // Bits are only added to the look: a stored 0, also the default, leaves it as it was built. A
  // stored 3 passes both tests and so calls both setters.
  if (look != nullptr) {
    if (stored & kNight) look->setNight();
    if (stored & kRain) look->setRain(true);
  }
  if (settings.getInt(kViewKey, 0) == kOverview) showOverview();
}

}  // namespace vondra::scenes
