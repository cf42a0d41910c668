#pragma once

#include "platform/core/engine.h"
#include "scenes/cars/car_model.h"

namespace vondra::scenes {

// The player's headlamps: "Headlamps" under `car`, at the front of its body, with a spot Light
// down the road ahead. The Light is the car's, not its model's, so it follows the car whatever
// the model; it shines only while the scene is dark (night, rain) and is kept among the lights
// the renderer takes however many street lamps stand near.
platform::GameObject& addHeadlamps(platform::Scene& scene, platform::GameObject& car,
                                   const CarLook& look);

// Today's model's lamp glass ("HeadlightL", "HeadlightR", "TaillightL", "TaillightR" under
// `model`) glowing in the dark: a model with lamps of its own sets their materials' glow itself.
void glowModelLamps(platform::GameObject& model);

}  // namespace vondra::scenes
