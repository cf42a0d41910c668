#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace vondra::platform {

// A picture (a sprite tinted by `color`) or, without a sprite, a plain block of `color`, filling
// its object's rect. A fill method shows only part of it, as loading bars and timers do:
// Horizontal grows from the left, Vertical from the bottom, Radial360 sweeps from the top
// (clockwise or not).
class Image : public Component {
  VONDRA_COMPONENT(Image)
 public:
  enum class FillMethod { None, Horizontal, Vertical, Radial360 };

  std::shared_ptr<Sprite> sprite;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  FillMethod fillMethod = FillMethod::None;
  bool fillClockwise = true;
  // Catches the pointer: a click on it goes to no control drawn under it (a panel's shade
  // keeps the controls behind it from being pressed through it).
  bool raycastTarget = false;

  float fillAmount() const { return fillAmount_; }
  // Kept in 0..1; NaN reads as 0.
  void setFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace vondra::platform
