#pragma once

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class Image;
}

namespace vondra {

// A bay that only shows its wheel count on a progress bar; it completes nothing.
class ParkingLot1 : public platform::Component {
  VONDRA_COMPONENT(ParkingLot1)
 public:
  platform::Image* progress = nullptr;
  platform::GameObject* FullImage = nullptr;
  bool stay = false;
  bool exit = false;

  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;
  void onUpdate() override;

  float count() const { return CFS; }

 private:
  float CFS = 0.0f;
  platform::OneTimeLog said_;
};

}  // namespace vondra
