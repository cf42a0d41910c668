#pragma once

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace vondra::scenes {

// The ad manager's object with its main-loop queue, as every scene that may start a run has it
// (the first one registers and survives; later ones remove themselves).
platform::GameObject& addAdsManager(platform::Scene& scene);

}  // namespace vondra::scenes
