#pragma once

#include "platform/physics/collider.h"
#include "platform/vehicle/autopilot_guide.h"

namespace vondra::scenes {

// The autopilot's road through the proving ground: through the gate it sits on, then into
// `parkingBox`, where the run is over once the car stands still with its four wheel markers
// inside the box's collider.
class ProvingGroundGuide : public platform::AutopilotGuide {
  VONDRA_COMPONENT(ProvingGroundGuide)
 public:
  platform::GameObject* parkingBox = nullptr;  // with a BoxCollider over the painted box
  platform::GameObject* car = nullptr;         // null: the active object tagged "Player"
  float gateSpeed = 10.0f;                     // metres a second to the gate
  float parkingSpeed = 5.0f;                   // and on into the box
  float stillSpeed = 0.3f;                     // metres a second under which the car stands

  bool gatePassed() const { return gatePassed_; }

  platform::GameObject* nextTarget() override;
  float targetSpeed() override;
  bool finished() override;
  void onTriggerEnter(platform::Collider& other) override;

 private:
  platform::GameObject* theCar() const;
  bool parkedInTheBox(const platform::GameObject& car) const;

  bool gatePassed_ = false;
  bool finished_ = false;
};

}  // namespace vondra::scenes
