#pragma once

#include <vector>

#include "platform/core/math.h"

namespace vondra::scenes {

// The colours the paint garage offers, by the index it stores; every car model that wears a
// stored paint looks its colours up here.
const std::vector<platform::Color>& bodyPaints();
const std::vector<platform::Color>& mirrorPaints();
// What a car's mirrors wear before a colour is picked for them.
platform::Color defaultMirrorPaint();

}  // namespace vondra::scenes
