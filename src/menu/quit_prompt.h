#pragma once

#include "platform/core/component.h"

namespace vondra {

// "Quit Vondra?" with Yes and No, over the menu's main panel: the keyboard's Escape there asks
// before the game quits (its Yes is bound to the menu's Exit). Hidden at first.
class QuitPrompt : public platform::Component {
  VONDRA_COMPONENT(QuitPrompt)
 public:
  platform::GameObject* panel = nullptr;      // the question with its two buttons
  platform::GameObject* mainPanel = nullptr;  // asked over this panel only

  // Shows the question while the main panel is up; true when it did (or it was up already).
  bool ask();
  void No();
};

}  // namespace vondra
