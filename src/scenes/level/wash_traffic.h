#pragma once

#include "platform/core/engine.h"

namespace vondra::scenes {

// Cars of the city that drive round the ring road while a Wash level is played: `count` of them,
// spread round it, half each way. The ring is off every level's route, so they meet the player
// only where the streets reach it.
void buildRingTraffic(platform::Scene& scene, platform::GameObject& level, int count);

// A police car parked at the kerb of NS1 with its lights flashing, and the zone round it tagged
// "police" in which a player's car hears its siren.
platform::GameObject& buildParkedPoliceCar(platform::Scene& scene, platform::GameObject& parent);

// The siren a player's car sounds near a police car.
void fitSiren(platform::GameObject& car);

}  // namespace vondra::scenes
