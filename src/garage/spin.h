#pragma once

#include "platform/core/math.h"

namespace vondra::platform {
class Transform;
}

namespace vondra {

// Turns `transform` by `degrees` about its own x, y and z axes, keeping its rotation a unit
// quaternion so that millions of small steps do not drift into a scaled or skewed object.
void spinLocal(platform::Transform& transform, const platform::Vec3& degrees);

}  // namespace vondra
