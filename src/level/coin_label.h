#pragma once

#include "platform/core/component.h"

namespace vondra::platform {
class Text;
}

namespace vondra {

// The coin balance on the level's screen: the stored "Score" in `label`, kept up to date every
// frame, so coins paid by a task or taken by a road marker show at once.
class CoinLabel : public platform::Component {
  VONDRA_COMPONENT(CoinLabel)
 public:
  platform::Text* label = nullptr;

  void onUpdate() override;
};

}  // namespace vondra
