#pragma once

#include "platform/core/component.h"

namespace vondra {

// On a panel that shows the medium rectangle in the banner's place while it is on screen.
class bigbanner : public platform::Component {
  VONDRA_COMPONENT(bigbanner)
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vondra
