/*
 * Sets its object's active state once, at start, from a single flag.
 */
#include "garage/tool_tip.h"

#include "platform/core/game_object.h"

namespace vondra {

const platform::TypeInfo& ToolTip::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<ToolTip>("ToolTip")
                                             .scalar("m_disableOnStart", &ToolTip::m_disableOnStart)
                                             .build();
  return type;
}

void ToolTip::onStart() {
  // The flag is inverted: true, the default, makes the object inactive.
  gameObject().setActive(!m_disableOnStart);
}

}  // namespace vondra
