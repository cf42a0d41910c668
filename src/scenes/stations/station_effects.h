#pragma once

#include "platform/core/engine.h"

namespace vondra::scenes::stations {

// The particles of the stations, shown and hidden with the objects they hang on.

// Mud thrown up by the wheels that roll through the pit (a patch of `size` round `pit`).
void addMudUnderWheels(platform::GameObject& pit, const platform::Vec3& size);
// Drops of mud flung out of the fountain's jet at `height`.
void addMudDrops(platform::Scene& scene, platform::GameObject& fountain, float height);
// Water sprayed down from a gantry `height` up across `width`, misting where it lands.
void addWaterJets(platform::Scene& scene, platform::GameObject& effect, float width, float height);
// Soap foam dropping from a gantry and settling slowly.
void addFoamFall(platform::Scene& scene, platform::GameObject& effect, float width, float height);

}  // namespace vondra::scenes::stations
