#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// "RacingScene": the race director and the start countdown, the city, the six player cars, three
// opponents, the eight races, the cameras, the boost effects, the race's sound and interface,
// the analytics reporter and the ad manager.
void buildRacingScene(platform::Scene& scene);

}  // namespace vondra::scenes
