#pragma once

#include "platform/core/component.h"

namespace vondra::platform {
class Text;
}

namespace vondra::scenes {

// The "%" beside a loading bar's figure: shown unless the figure's own words already carry one
// (the full bar reads "98 %"), so the pair never reads "98 % %".
class PercentSign : public platform::Component {
  VONDRA_COMPONENT(PercentSign)
 public:
  platform::Text* figure = nullptr;

  void onLateUpdate() override;
};

}  // namespace vondra::scenes
