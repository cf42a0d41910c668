#pragma once

#include <array>

#include "scenes/cars/car_mesh_builder.h"
#include "scenes/cars/car_model.h"

namespace vondra::scenes {

// The meshes of one car model, each fitted to its part's box (FittedMesh) in the car's own
// frame: facing +z, standing on y = 0. Left comes first in each pair. The body, glass, trim,
// tyre and rim carry coarse stand-ins for far away; the small parts need none.
struct CarMeshes {
  FittedMesh body;     // the painted panels (a pickup's bed walls and tailgate, a wing)
  FittedMesh glass;    // windscreen, rear and side windows
  FittedMesh trim;     // arch linings and flares, grille, roof rails, a bed's floor
  FittedMesh bumpers;  // front and rear
  FittedMesh tyre;     // round the x axis through its wheel's centre
  FittedMesh rim;
  std::array<FittedMesh, 2> headLamps;
  std::array<FittedMesh, 2> tailLamps;
  std::array<FittedMesh, 2> mirrors;
  std::array<FittedMesh, 2> mirrorGlass;
};

// The meshes of the look's shape and size (its paint plays no part), built once per process
// for each different look and shared by every model of it.
const CarMeshes& carMeshes(const CarLook& look);
// Built afresh.
CarMeshes buildCarMeshes(const CarLook& look);

}  // namespace vondra::scenes
