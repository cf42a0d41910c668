#pragma once

#include "platform/core/component.h"

namespace vondra {

// Hides its object when the scene starts (or, with `m_disableOnStart` cleared, shows it).
class ToolTip : public platform::Component {
  VONDRA_COMPONENT(ToolTip)
 public:
  bool m_disableOnStart = true;

  void onStart() override;
};

}  // namespace vondra
