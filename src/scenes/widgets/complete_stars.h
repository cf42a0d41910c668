#pragma once

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vondra {
class StarsPanel;
}

namespace vondra::scenes {

// Where a complete panel shows what the level earned: its stars row centred at `starsCentre`
// (the best-so-far note to its right) and, when `parkLines` is set, the alignment and the
// verdict lines centred at `parkLines`, one under the other.
struct CompleteStarsLayout {
  platform::Vec2 starsCentre;
  float starSize = 64.0f;
  bool parked = true;
  platform::Vec2 parkLines{0.0f};
};

// Builds the stars row, its chime and the park lines on a complete panel, and the StarsPanel
// that runs them.
StarsPanel& addCompleteStars(platform::Scene& scene, platform::GameObject& panel,
                             const CompleteStarsLayout& layout);

}  // namespace vondra::scenes
