/*
 * Swaps the banner for the medium rectangle on enable and back on disable, through the same shared
 * functions as bigbanner.
 */
#include "ads/laoding_ad.h"

#include "ads/medium_rectangle_panel.h"

namespace vondra {

const platform::TypeInfo& LaodingAd::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<LaodingAd>("LaodingAd").build();
  return type;
}

void LaodingAd::onEnable() {
  showMediumRectangleInsteadOfBanner();
}

void LaodingAd::onDisable() {
  bringBannerBackTopRight();
}

}  // namespace vondra
