#pragma once

#include "scenes/cars/car_mesh_builder.h"

namespace vondra::scenes {

// A tyre of `radius` and `width` round the x axis through the origin: a rounded tread and
// sidewalls down to the rim, in proportion to both (so one mesh, stretched, serves every car).
void buildTyre(MeshBuilder& out, float radius, float width, bool coarse);
// The rim inside it: a disc with five spokes and a hub cap on both faces (the coarse one a
// plain disc).
void buildRim(MeshBuilder& out, float radius, float width, bool coarse);

}  // namespace vondra::scenes
