#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "scenes/stunt/stunt_path.h"
#include "scenes/stunt/stunt_track.h"

namespace vondra::scenes {

// The things a stunt track carries, each placed at a distance along its driving line.

// The checkpoint gates, in order, under an object tagged "level" with the CheckpointController
// that shows them one at a time: an arch across the track with a trigger the car's body
// passes. Returns the holder.
platform::GameObject& buildStuntGates(platform::Scene& scene, platform::GameObject& parent,
                                      const StuntPath& path, const std::vector<float>& at,
                                      const std::vector<float>& widths, const StuntLook& look);

// A spinning coin over the line (`lateral` metres to its right) that pays when the car's "bus"
// collider touches it, with its fireworks and its sound.
platform::GameObject& buildStuntCoin(platform::Scene& scene, platform::GameObject& parent,
                                     const StuntPath& path, float s, float lateral, float lift,
                                     const StuntLook& look, int number);

// A ball trap: a gantry with `balls` heavy balls held over the track, tagged "hit", and `behind`
// metres past it a trigger across the track: once the car's "bus" collider enters the trigger
// the balls drop just behind it and roll after it (downhill they catch a slow car).
platform::GameObject& buildBallTrap(platform::Scene& scene, platform::GameObject& parent,
                                    const StuntPath& path, float s, float behind, int balls,
                                    float width, const StuntLook& look, int number);

// A striped block tagged "hit" standing on the track, `lateral` metres right of the line.
platform::GameObject& buildStuntObstacle(platform::Scene& scene, platform::GameObject& parent,
                                         const StuntPath& path, float s, float lateral,
                                         const platform::Vec3& size, const StuntLook& look,
                                         int number);

// The final zone at the line's end: a chequered pad under a finish arch, with a wall beyond,
// whose ImpossibleParkingLot completes the level.
platform::GameObject& buildFinalZone(platform::Scene& scene, platform::GameObject& parent,
                                     const StuntPath& path, float width,
                                     platform::GameObject& drivingControls, const StuntLook& look);

}  // namespace vondra::scenes
