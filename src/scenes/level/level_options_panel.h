#pragma once

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra {
class set_controls;
}

namespace vondra::scenes {

// The level options panel: how to steer (buttons, wheel, tilt) and how far back the driving
// camera sits, under `parent` (an interface canvas drawn over the driving controls), with its
// set_controls on an object of its own there. The button that opens it sits on
// `drivingControls`, at `openButtonAt` in the 1280 x 720 layout, and so vanishes with them
// while the panel is open. `drivingCamera` carries the follow camera the panel holds still.
set_controls& buildLevelOptionsPanel(platform::Scene& scene, platform::GameObject& parent,
                                     platform::GameObject& drivingControls,
                                     platform::GameObject& drivingCamera,
                                     platform::Vec2 openButtonAt = {175.0f, kHudRowY});

}  // namespace vondra::scenes
