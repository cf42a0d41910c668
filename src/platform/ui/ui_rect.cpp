/*
 * Lays elements out in the reference layout and maps the result to screen pixels.
 * referenceRectOf() gathers the object's ancestors, then applies rectIn() from the outermost
 * canvas downwards, each result serving as the parent rect of the next. screenRectOf() passes the
 * final rect through canvasScale(). No rect is stored, so each call walks the ancestors again.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <vector>

#include "platform/ui/canvas.h"

namespace vondra::platform {

const TypeInfo& UiRect::staticType() {
  static const TypeInfo type = TypeBuilder<UiRect>("UiRect").build();
  return type;
}

bool UiRect::Rect::contains(Vec2 point) const {
  // With zero or negative width or height no point can pass, so an object under no canvas is never
  // hit.
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

namespace {
// Where the anchor sits across the parent, 0..1 from its top-left corner.
Vec2 anchorPoint(UiRect::Anchor anchor) {
  switch (anchor) {
    case UiRect::Anchor::TopLeft:
      return {0.0f, 0.0f};
    case UiRect::Anchor::Top:
      return {0.5f, 0.0f};
    case UiRect::Anchor::TopRight:
      return {1.0f, 0.0f};
    case UiRect::Anchor::Left:
      return {0.0f, 0.5f};
    case UiRect::Anchor::Right:
      return {1.0f, 0.5f};
    case UiRect::Anchor::BottomLeft:
      return {0.0f, 1.0f};
    case UiRect::Anchor::Bottom:
      return {0.5f, 1.0f};
    case UiRect::Anchor::BottomRight:
      return {1.0f, 1.0f};
    case UiRect::Anchor::Center:
    // rectIn() deals with Stretch before it asks for an anchor point, so this case only completes
    // the switch.
    case UiRect::Anchor::Stretch:
      break;
  }
  return {0.5f, 0.5f};
}
}  // namespace

UiRect::Rect UiRect::rectIn(const Rect& parent) const {
  if (anchor == Anchor::Stretch) {
    // In a parent 200 wide, a left margin of 10 and a right margin of 20 give a width of 200 - 10
    // - 20 = 170. Margins larger than the parent give a negative width.
    return Rect{parent.x + position.x, parent.y + position.y, parent.width - position.x - size.x,
                parent.height - position.y - size.y};
  }
  const Vec2 at = anchorPoint(anchor);
  // For a 100 x 40 element at BottomRight with pivot {1, 1} and position {-10, -10} in the full
  // 1280 x 720 area, the pivot lands on 1270, 710 and the top-left corner on 1170, 670.
  const float pivotX = parent.x + at.x * parent.width + position.x;
  const float pivotY = parent.y + at.y * parent.height + position.y;
  return Rect{pivotX - pivot.x * size.x, pivotY - pivot.y * size.y, size.x, size.y};
}

UiRect::Rect CanvasScale::toScreen(const UiRect::Rect& reference) const {
  const Vec2 corner = toScreen(Vec2{reference.x, reference.y});
  return UiRect::Rect{corner.x, corner.y, reference.width * factor, reference.height * factor};
}

CanvasScale canvasScale(Vec2 screenSize) {
  CanvasScale scale;
  // A 1920 x 1200 screen has ratios 1.5 and about 1.67. The factor 1.5 gives a 1920 x 1080 picture
  // and an offset of {0, 60}.
  scale.factor = std::min(screenSize.x / kReferenceWidth, screenSize.y / kReferenceHeight);
  if (!(scale.factor > 0.0f)) scale.factor = 0.0f;  // an empty (or NaN) screen shows nothing
  scale.offset = (screenSize - Vec2{kReferenceWidth, kReferenceHeight} * scale.factor) * 0.5f;
  // With a zero factor the line above leaves half the screen size, or NaN for a NaN screen, so the
  // offset is reset.
  if (scale.factor == 0.0f) scale.offset = Vec2{0.0f};
  return scale;
}

UiRect::Rect referenceRectOf(const GameObject& object) {
  // The chain from the object up to the outermost canvas, innermost first.
  std::vector<const GameObject*> chain;
  std::size_t canvasAt = 0;
  bool underCanvas = false;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    chain.push_back(o);
    if (o->getComponent<Canvas>() != nullptr) {
      // Overwritten at each canvas met on the way up, so the outermost one is what remains.
      canvasAt = chain.size() - 1;
      underCanvas = true;
    }
  }
  if (!underCanvas) return UiRect::Rect{};
  UiRect::Rect rect{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};
  // Runs from just below the canvas down to index 0, the object itself. When the object is the
  // outermost canvas, canvasAt is 0, the loop is skipped and the full area is returned. The test
  // comes before the decrement, so the unsigned index never wraps inside the body.
  for (std::size_t i = canvasAt; i-- > 0;)
    if (const UiRect* own = chain[i]->getComponent<UiRect>()) rect = own->rectIn(rect);
  return rect;
}

UiRect::Rect screenRectOf(const GameObject& object, Vec2 screenSize) {
  return canvasScale(screenSize).toScreen(referenceRectOf(object));
}

}  // namespace vondra::platform
