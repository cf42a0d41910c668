#pragma once

#include "platform/core/component.h"

namespace vondra::platform {
class CanvasGroup;
class Image;
}  // namespace vondra::platform

namespace vondra {

// The menu's hold-to-start screen: a press drains the hold indicator and fades the screen out,
// then the loading screen takes over. Skipped once when the player comes home from a level.
class HoldToStart : public platform::Component {
  VONDRA_COMPONENT(HoldToStart)
 public:
  platform::Image* img = nullptr;  // the hold indicator, drains from full to empty
  float i = 1.0f;                  // the indicator's fill and the screen's transparency
  platform::CanvasGroup* start = nullptr;
  platform::GameObject* LoadingScreen = nullptr;

  void onStart() override;

  // Pressing the hold button starts a drain; one press is enough.
  void Down();
  // Releasing it does nothing: the drain goes on.
  void UP();

  platform::Sequence fillip();

 private:
  void showLoadingScreen();
};

}  // namespace vondra
