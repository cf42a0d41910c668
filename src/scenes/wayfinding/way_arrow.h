#pragma once

#include "platform/core/engine.h"

namespace vondra::scenes {

// The guide arrow over `car`'s roof: a LookAtDestination holder that points at the object
// tagged "Target", and under it a flat, thick arrow laid along the ground and tipped towards
// the follow camera (GroundArrow), bright with a dark rim so it reads over any street.
platform::GameObject& addWayArrow(platform::GameObject& car);

}  // namespace vondra::scenes
