#pragma once

#include <vector>

#include "platform/core/component.h"

namespace vondra {

// On a level's content: the objects of the shared interface that belong to this level (its
// objective text, its hints) are shown while the content is on and hidden when it goes off, so
// a level switched on by the director brings its own words with it.
class ShownWithLevel : public platform::Component {
  VONDRA_COMPONENT(ShownWithLevel)
 public:
  std::vector<platform::GameObject*> shown;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace vondra
