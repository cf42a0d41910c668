#pragma once

#include "platform/core/component.h"

namespace vondra {

// On a panel that shows the medium rectangle in the banner's place while it is on screen.
class LaodingAd : public platform::Component {
  VONDRA_COMPONENT(LaodingAd)
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vondra
