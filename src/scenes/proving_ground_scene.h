#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// "ProvingGround": a flat test track for the cars and the runner's autopilot, reached by name
// only. A lane to a gate, a slalom of cones, a ramp, walls to drive into, a parking box, and the
// free car at the start with the follow camera behind it.
void buildProvingGroundScene(platform::Scene& scene);

}  // namespace vondra::scenes
