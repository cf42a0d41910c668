#pragma once

#include "platform/core/component.h"

namespace vondra {

// A splash screen that loads the menu scene six seconds after it starts.
class loadScene : public platform::Component {
  VONDRA_COMPONENT(loadScene)
 public:
  void onStart() override;

  // Loads the menu scene; also the delayed call of onStart.
  void load();
};

}  // namespace vondra
