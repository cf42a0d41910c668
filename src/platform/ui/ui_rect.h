#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

// The place of a UI element in the 1280 x 720 reference layout (x right, y down, from the
// top-left corner), relative to its parent's rect.
//
// For every anchor but Stretch the element keeps its own `size`: its `pivot` (0..1 across the
// element, 0,0 = top-left) sits `position` pixels away from the anchor point on the parent's
// rect (Center = the parent's centre, TopLeft = its top-left corner, Bottom = the middle of its
// bottom edge, ...).
//
// Stretch follows the parent's size: `position` holds the left and top margins and `size` the
// right and bottom margins, so position {0,0} with size {0,0} fills the parent. The pivot plays
// no part.
class UiRect : public Component {
  VONDRA_COMPONENT(UiRect)
 public:
  enum class Anchor {
    Center,
    TopLeft,
    Top,
    TopRight,
    Left,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch
  };

  struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // Left and top edges inside, right and bottom edges outside, so neighbours never share a
    // point.
    bool contains(Vec2 point) const;
  };

  Anchor anchor = Anchor::Center;
  Vec2 position{0.0f};  // offset of the pivot from the anchor point, px
  Vec2 size{100.0f, 100.0f};
  Vec2 pivot{0.5f, 0.5f};

  Rect rectIn(const Rect& parent) const;
};

// The reference layout the interface is designed in.
inline constexpr float kReferenceWidth = 1280.0f;
inline constexpr float kReferenceHeight = 720.0f;

// How the reference layout maps onto a screen: scaled by the smaller of the two ratios, so all
// of it stays visible and nothing is stretched, and centred (the other direction gets equal
// bars on both sides). screen = offset + reference * factor.
struct CanvasScale {
  float factor = 1.0f;
  Vec2 offset{0.0f};
  Vec2 toScreen(Vec2 reference) const { return offset + reference * factor; }
  UiRect::Rect toScreen(const UiRect::Rect& reference) const;
};
CanvasScale canvasScale(Vec2 screenSize);

// The element's rect in the reference layout. The outermost object with a Canvas above it (or
// the object itself) is the whole reference area; its own UiRect, if any, is not used. Each
// object below it lays out in its parent's rect; an object without a UiRect takes its parent's
// rect unchanged. An object under no Canvas is nowhere: an empty rect at 0,0.
UiRect::Rect referenceRectOf(const GameObject& object);
// The same on a screen of `screenSize` pixels.
UiRect::Rect screenRectOf(const GameObject& object, Vec2 screenSize);

}  // namespace vondra::platform
