#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vondra::scenes {

// A column of light standing over the level's next destination (the bay, the station, the
// finish, the final zone), so it is seen from afar over the roofs. It follows whatever
// `destination` names each frame and hides its light while that is nothing.
class DestinationBeacon : public platform::Component {
  VONDRA_COMPONENT(DestinationBeacon)
 public:
  std::function<platform::GameObject*()> destination;
  platform::GameObject* light = nullptr;  // the column, shown while there is a destination

  void onLateUpdate() override;
};

// The beacons' amber: apart from the streets' greys, the parks' greens and the arrow's green.
const platform::Color kBeaconColour{1.0f, 0.72f, 0.1f, 1.0f};

// A beacon of `color` under `level`, over what `destination` names.
DestinationBeacon& addDestinationBeacon(platform::Scene& scene, platform::GameObject& level,
                                        std::function<platform::GameObject*()> destination,
                                        const platform::Color& color);

}  // namespace vondra::scenes
