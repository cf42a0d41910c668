#pragma once

#include "platform/core/component.h"

namespace vondra {

// The keyboard's Escape as a desktop means it: one step back. It presses the first control of
// these names the player could press now (shown, usable, not covered): "No" (the quit
// question), "Resume" (a pause panel), "Close" (a message), "Back" (a menu page), "Pause" (a
// level being driven); with none of them, over the menu's main panel it asks whether to quit
// (QuitPrompt). A phone's back key and a controller's Back are another key and quit at once.
//
// Lives on the object that lasts the whole run; a second one does nothing.
class DesktopBack : public platform::Component {
  VONDRA_COMPONENT(DesktopBack)
 public:
  void onCreate() override;
  void onUpdate() override;
  void onDestroy() override;

  // The step Escape takes in `engine` now; false when there was none to take.
  static bool stepBack(platform::Engine& engine);

 private:
  static inline DesktopBack* instance_ = nullptr;
};

}  // namespace vondra
