#pragma once

#include <vector>

#include "platform/core/component.h"

namespace vondra {

// On a panel that ends a level or a race (complete, failed, over): the moment it opens, every
// object of `closes` goes, the panels that could be drawn over it (the task, pause, settings,
// options) and the controls that would open one, so the result is always the panel on top and
// its buttons are the ones the player can reach.
class ResultPanel : public platform::Component {
  VONDRA_COMPONENT(ResultPanel)
 public:
  std::vector<platform::GameObject*> closes;

  void onEnable() override;
};

}  // namespace vondra
