#pragma once

#include "platform/core/component.h"

namespace vondra {

// The menu's orbit camera: drifts slowly round `vehicleRoot`, and while the mouse button or a
// finger is held turns with the horizontal drag and zooms in (field of view towards 50), easing
// back out to 60 when let go. Steps per frame.
class camorbit : public platform::Component {
  VONDRA_COMPONENT(camorbit)
 public:
  platform::GameObject* vehicleRoot = nullptr;
  float cameraRotateSpeed = 5.0f;

 private:
  float x = 0.0f;
  int DoorsMode = 0;
  int LightsMode = 0;

 public:
  float orbitStep() const { return x; }
  int doorsMode() const { return DoorsMode; }
  int lightsMode() const { return LightsMode; }

  void onUpdate() override;

  void CarDoors();
  void CarLights();
};

}  // namespace vondra
