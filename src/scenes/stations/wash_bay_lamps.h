#pragma once

#include "platform/core/engine.h"

namespace vondra::scenes::stations {

// The wash bay's lamps, lit only in the dark (night, rain): two glowing panels under the roof
// with a light between them over the car's way, and pools of light on the ground at the bay's
// mouth and its way out. `width`, `length` and `height` are the bay's frame; its local +z is
// the car's way through. By day nothing of them is drawn.
void addWashBayLamps(platform::Scene& scene, platform::GameObject& bay, float width, float length,
                     float height);

}  // namespace vondra::scenes::stations
