#pragma once

#include "platform/core/component.h"

namespace vondra {

// A loading screen that opens the car selection after a pause.
class LoadingWait : public platform::Component {
  VONDRA_COMPONENT(LoadingWait)
 public:
  platform::GameObject* CarSelection = nullptr;

  void onEnable() override;

  platform::Sequence Wait();
};

}  // namespace vondra
