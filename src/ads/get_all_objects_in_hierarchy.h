#pragma once

#include "platform/core/component.h"

namespace vondra {

// Gathers the scene objects that stand for ads ("BANNER", "MEDIUM_RECTANGLE" in their names)
// under a canvas, so they are drawn with it. Runs once, 2 seconds after it starts.
class GetAllObjectsInHierarchy : public platform::Component {
  VONDRA_COMPONENT(GetAllObjectsInHierarchy)
 public:
  static constexpr float kGatherDelay = 2.0f;

  platform::GameObject* Canvas = nullptr;

  void onStart() override;

  void GetBanner();
};

}  // namespace vondra
