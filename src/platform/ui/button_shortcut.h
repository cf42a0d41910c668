#pragma once

#include "platform/core/component.h"
#include "platform/core/input.h"

namespace vondra::platform {

// A key that presses the Button on its object, as a click would: once each time the key goes
// down, and only while a click could reach the button (shown, usable, and not covered by another
// control drawn over its middle), so the key never works a control the player cannot see.
class ButtonShortcut : public Component {
  VONDRA_COMPONENT(ButtonShortcut)
 public:
  Key key = Key::Enter;

  void onUpdate() override;
};

}  // namespace vondra::platform
