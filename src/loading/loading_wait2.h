#pragma once

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class Image;
class Text;
}  // namespace vondra::platform

namespace vondra {

// The mode loading screen: a loading bar that, once full, loads the level scene of the stored
// mode. It moves a fixed step per rendered frame, whatever the time scale.
class LoadingWait2 : public platform::Component {
  VONDRA_COMPONENT(LoadingWait2)
 public:
  platform::Image* full = nullptr;       // the bar
  platform::Text* percentage = nullptr;  // the shown percentage
  int a = 0;                             // the last whole percentage

  void onUpdate() override;

 private:
  platform::OneTimeLog faults_;
};

}  // namespace vondra
