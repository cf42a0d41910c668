/*
 * Shows and hides the quit question, with ask() reporting to DesktopBack::stepBack whether Escape
 * found something to do.
 */
#include "menu/quit_prompt.h"

#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& QuitPrompt::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<QuitPrompt>("QuitPrompt")
                                             .field("panel", &QuitPrompt::panel)
                                             .field("mainPanel", &QuitPrompt::mainPanel)
                                             .op("No", &QuitPrompt::No)
                                             .build();
  return type;
}

bool QuitPrompt::ask() {
  // Any unset panel, or a main panel hidden itself or through a parent, means no question and no
  // step taken.
  if (panel == nullptr || mainPanel == nullptr || !mainPanel->activeInHierarchy()) return false;
  panel->setActive(true);
  return true;
}

void QuitPrompt::No() {
  if (panel != nullptr) panel->setActive(false);
}

}  // namespace vondra
