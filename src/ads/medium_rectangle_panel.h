#pragma once

namespace vondra {

// What a panel that carries the medium rectangle does (LaodingAd, bigbanner): while it is on
// screen the medium rectangle takes the banner's place; when it goes, the medium rectangle is
// hidden and reloaded and a standard banner comes back at the top right. Nothing without a
// manager.
void showMediumRectangleInsteadOfBanner();
void bringBannerBackTopRight();

}  // namespace vondra
