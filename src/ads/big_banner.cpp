/*
 * Ties the swap of banner and medium rectangle to this component's enable and disable, leaving the
 * AdsManager calls to shared functions.
 */
#include "ads/big_banner.h"

#include "ads/medium_rectangle_panel.h"

namespace vondra {

const platform::TypeInfo& bigbanner::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<bigbanner>("bigbanner").build();
  return type;
}

void bigbanner::onEnable() {
  showMediumRectangleInsteadOfBanner();
}

void bigbanner::onDisable() {
  bringBannerBackTopRight();
}

}  // namespace vondra
