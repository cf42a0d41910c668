#pragma once

#include <string>

#include "platform/core/engine.h"

namespace vondra {
class ParkingSensors;
}

namespace vondra::scenes {

// The parking sensors of a level or race scene whose mode is `mode` (as stored under "Mode"):
// "ParkingSensors" with its beep and held tone, the guide lines on the ground ("GuideLines",
// hidden until the car reverses), and the two bars "SensorBars" (front above rear) under
// `hud`, at the bottom of the 1280 x 720 layout between the steering and the pedals. They rest
// while `drivingControls` are hidden.
ParkingSensors& buildParkingSensors(platform::Scene& scene, platform::GameObject& hud,
                                    platform::GameObject& drivingControls, std::string mode);

// The options panel's row that switches the running scene's sensors on and off for its mode:
// a title beside "On" / "Off" buttons under `card`, on one line whose middle is `top` px down
// the card.
void parkingSensorsRow(platform::Scene& scene, platform::GameObject& card, float top);

}  // namespace vondra::scenes
