#pragma once

#include "platform/core/component.h"

namespace vondra {

// On a panel that shows the medium rectangle while it is on screen (the banner stays as it is).
class ShowMediumRectangle : public platform::Component {
  VONDRA_COMPONENT(ShowMediumRectangle)
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vondra
