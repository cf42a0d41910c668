/*
 * Turns game time into a fill fraction: half a second at Speed 10 adds 5 percent, so 0.05.
 */
#include "loading/filler.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace vondra {

const platform::TypeInfo& Filler::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<Filler>("Filler").build();
  return type;
}

void Filler::onEnable() {
  currentAmount = 0.0f;
}

void Filler::onUpdate() {
  auto* bar = getComponent<platform::Image>();
  if (bar == nullptr) {
    faults_.write(engine().log(), "Filler: no picture on " + gameObject().name + " to fill");
    return;
  }
  currentAmount += Speed * engine().time().deltaTime;
  bar->setFillAmount(currentAmount / 100.0f);
  // The fill is read back from the picture, and currentAmount is reset with it so both restart
  // from zero.
  if (bar->fillAmount() == 1.0f) {
    bar->setFillAmount(0.0f);
    currentAmount = 0.0f;
  }
}

}  // namespace vondra
