#pragma once

#include "platform/core/engine.h"
#include "scenes/cars/car_catalogue.h"

namespace vondra::scenes {

// A car the physics drives, under `parent` (a root when null), standing on y = 0 and facing +z:
// - the root, named after the car and tagged "Player": its Rigidbody, CarController (wheels
//   front left, front right, rear left, rear right; handling from handlingFor) and PlayerDriver
//   (its `controls` left for the level scene to set);
// - "Model", the look of buildCarModel, wearing the stored paint of car `paintedAs` (or its
//   own colours with kOwnPaint);
// - "body", tagged "body": the solid boxes of the lower body and the cabin;
// - "bus", tagged "bus": a trigger box a little larger than the car, for coins and traps;
// - "WheelColliderFL" ... tagged "WheelFL", "WheelFR", "WheelRL", "WheelRR": the wheels;
// - "FL", "FR", "RR", "RL": small trigger spheres where the tyres touch the ground.
platform::GameObject& buildDrivableCar(platform::Scene& scene, platform::GameObject* parent,
                                       const ShowroomCar& car, int paintedAs = kOwnPaint);
// Car `carIndex` of the catalogue, in the paint stored for it; an index outside it logs one
// line and builds car 0.
platform::GameObject& buildDrivableCar(platform::Scene& scene, platform::GameObject* parent,
                                       int carIndex);

}  // namespace vondra::scenes
