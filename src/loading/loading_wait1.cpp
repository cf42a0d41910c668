/*
 * Advances the bar through raiseLoadingBar once per update and leaves early until that reports a
 * full bar. The frame that fills it also sets the final text, opens menu and switches this object
 * off.
 */
#include "loading/loading_wait1.h"

#include "loading/loading_bar.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vondra {

namespace {
// 501 frames from empty to full: single-precision sums of this step stay just below 1 after 500.
constexpr float kStep = 0.002f;
}  // namespace

const platform::TypeInfo& LoadingWait1::staticType() {
  using C = LoadingWait1;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("LoadingWait1")
                                             .field("full", &C::full)
                                             .field("percentage", &C::percentage)
                                             .field("menu", &C::menu)
                                             .build();
  return type;
}

void LoadingWait1::onUpdate() {
  platform::DebugLog& log = engine().log();
  if (full == nullptr) {
    faults_.write(log, "LoadingWait1: full is not set; the bar cannot fill");
    return;
  }
  // Only the bar itself is required: raiseLoadingBar skips a null label, so the fill and the
  // hand-over go on without it.
  if (percentage == nullptr)
    faults_.write(log, "LoadingWait1: percentage is not set; no percentage shown");
  if (!raiseLoadingBar(*full, kStep, a, percentage)) return;
  // Replaces the number raiseLoadingBar has just written; a keeps the computed value.
  if (percentage != nullptr) percentage->text = kFullLoadingBarText;
  if (menu != nullptr)
    menu->setActive(true);
  else
    faults_.write(log, "LoadingWait1: menu is not set; nothing to hand over to");
  gameObject().setActive(false);
}

}  // namespace vondra
