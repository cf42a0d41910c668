/*
 * Turns a key going down into Button::press() on the same object, provided a hit test at the
 * button's middle comes back with that very object.
 */
#include "platform/ui/button_shortcut.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"

namespace vondra::platform {

const TypeInfo& ButtonShortcut::staticType() {
  static const TypeInfo type = TypeBuilder<ButtonShortcut>("ButtonShortcut").build();
  return type;
}

void ButtonShortcut::onUpdate() {
  if (!engine().input().keyDown(key)) return;
  Button* button = gameObject().getComponent<Button>();
  if (button == nullptr) return;
  // Where a click on its middle would land, on the reference screen.
  const Vec2 screen{kReferenceWidth, kReferenceHeight};
  // The rect and the hit test must share one screen size. At the reference size the scale is 1
  // with no offset, so x 100 and width 200 give a middle of 200.
  const UiRect::Rect rect = screenRectOf(gameObject(), screen);
  const Vec2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  if (hitTest(engine(), middle, screen) != &gameObject()) return;
  button->press();
}

}  // namespace vondra::platform
