#pragma once

#include "platform/core/engine.h"

namespace vondra::scenes {

// The city every level is placed in, as an inactive template the director copies to the origin.
platform::GameObject& buildLevelCityTemplate(platform::Scene& scene);
// A small aeroplane towing a banner high over the city.
platform::GameObject& buildSkyPlane(platform::Scene& scene);

}  // namespace vondra::scenes
