#pragma once

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class Image;
}

namespace vondra {

// The bay that completes a service level: counts the car's wheel markers inside it, moves the
// progress bar towards that count one step a frame and, once the bar is full, freezes the car,
// pays, unlocks the next level and shows the complete panel six seconds later.
class ParkingLot : public platform::Component {
  VONDRA_COMPONENT(ParkingLot)
 public:
  static constexpr int kReward = 1000;
  static constexpr float kStep = 0.01f;  // per frame, not per second
  static constexpr float kPanelDelay = 6.0f;

  platform::GameObject* controls = nullptr;
  platform::GameObject* drvCamer = nullptr;
  platform::Image* progress = nullptr;
  platform::GameObject* FullImage = nullptr;
  platform::GameObject* firework = nullptr;
  bool stay = false;
  bool exit = false;

  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
  void onUpdate() override;

  // Shows the complete panel (child 0 of the object tagged "UI").
  void acitve();

  float count() const { return CFS; }

 private:
  void complete();

  float CFS = 0.0f;
  platform::OneTimeLog said_;
};

}  // namespace vondra
