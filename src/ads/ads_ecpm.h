#pragma once

namespace vondra {

// Which price tiers are in use, for every ad format alike. A tier switched off is never loaded
// and never shown.
struct AdsEcpm {
  bool HighEcpmAds = false;
  bool MediumEcpmAds = false;
  bool NormalEcpmAds = false;
};

}  // namespace vondra
