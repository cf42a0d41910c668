#pragma once

#include <string>

#include "platform/core/component.h"

namespace vondra::platform {
class Text;
}

namespace vondra {

// On the level-failed panel: each time the panel opens, `label` (the line under its title)
// says why the level failed, or `fallback` when the failure gave no reason.
class FailReasonLabel : public platform::Component {
  VONDRA_COMPONENT(FailReasonLabel)
 public:
  platform::Text* label = nullptr;
  std::string fallback;

  void onEnable() override;
};

}  // namespace vondra
