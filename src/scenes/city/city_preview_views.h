#pragma once

#include "platform/core/component.h"
#include "platform/render/camera.h"
#include "scenes/city/city_look.h"

namespace vondra::scenes {

// The city preview's views: behind the car (the follow camera) or over the city. When it starts
// it takes the look and view stored under "CityPreviewLook" (0 day, 1 night, 2 rain, 3 night
// and rain) and "CityPreviewView" (1 over the city), so that a benchmark of the window, which
// runs no script, can be timed in each.
class CityPreviewViews : public platform::Component {
  VONDRA_COMPONENT(CityPreviewViews)
 public:
  platform::Camera* overview = nullptr;  // shown over the follow camera while enabled
  CityLook* look = nullptr;

  void showOverview();
  void showStreet();

  void onStart() override;
};

}  // namespace vondra::scenes
