#pragma once

#include "platform/core/component.h"

namespace vondra {

// The final zone of a stunt track: two seconds after the car's body enters it, it freezes the
// car, pays, unlocks the next stunt level and shows the complete panel. Once per zone, and not
// after the level has failed.
class ImpossibleParkingLot : public platform::Component {
  VONDRA_COMPONENT(ImpossibleParkingLot)
 public:
  static constexpr int kReward = 100;
  static constexpr float kDelay = 2.0f;

  platform::GameObject* controls = nullptr;

  void onTriggerEnter(platform::Collider& other) override;

  // Waits two seconds, then completes the stunt track.
  platform::Sequence Wait();

  float count() const { return CFS; }

 private:
  void complete();

  float CFS = 0.0f;
  bool completed_ = false;
};

}  // namespace vondra
