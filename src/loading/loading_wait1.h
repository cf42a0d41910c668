#pragma once

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class Image;
class Text;
}  // namespace vondra::platform

namespace vondra {

// A loading bar that hands over to a panel of its scene when full. It moves a fixed step per
// rendered frame, whatever the time scale.
class LoadingWait1 : public platform::Component {
  VONDRA_COMPONENT(LoadingWait1)
 public:
  platform::Image* full = nullptr;       // the bar
  platform::Text* percentage = nullptr;  // the shown percentage
  platform::GameObject* menu = nullptr;  // shown when the bar is full
  int a = 0;                             // the last whole percentage

  void onUpdate() override;

 private:
  platform::OneTimeLog faults_;
};

}  // namespace vondra
