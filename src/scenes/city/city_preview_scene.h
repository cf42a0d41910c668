#pragma once

#include "platform/core/scene.h"

namespace vondra::scenes {

// "CityPreview": the city to drive round and look at, reached by name only. The free car
// (tagged "Player") waits in a lane at "Start", the follow camera (tagged "MainCamera") behind
// it, under a sun; the city's CityLook switches day, night and rain, and CityPreviewViews the
// view over the city.
void buildCityPreviewScene(platform::Scene& scene);

}  // namespace vondra::scenes
