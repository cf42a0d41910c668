#pragma once

#include "platform/core/component.h"

namespace vondra::platform {
class Image;
}

namespace vondra {

// The options panel's "On" / "Off" choice of the parking sensors: `chosen` paints the face of the
// choice in force, `unchosen` the other, each time its panel opens or the choice changes.
class ParkingSensorsChoice : public platform::Component {
  VONDRA_COMPONENT(ParkingSensorsChoice)
 public:
  platform::Image* onFace = nullptr;
  platform::Image* offFace = nullptr;
  platform::Color chosen{0.95f, 0.6f, 0.1f, 1.0f};
  platform::Color unchosen{0.15f, 0.45f, 0.8f, 1.0f};

  // Switches the running scene's sensors (ParkingSensors::instance) on or off for its mode and
  // stores it; nothing without sensors.
  void choose(bool on);
  void SensorsOn() { choose(true); }
  void SensorsOff() { choose(false); }
  void mark() const;
  void onEnable() override;
};

}  // namespace vondra
