/*
 * Registers Image with setFillAmount as an operation that bindings can find by name, and clamps
 * the amount it is given.
 */
#include "platform/ui/image.h"

namespace vondra::platform {

const TypeInfo& Image::staticType() {
  static const TypeInfo type =
      TypeBuilder<Image>("Image").op("setFillAmount", &Image::setFillAmount).build();
  return type;
}

void Image::setFillAmount(float amount) {
  // Written as a negated test because any comparison with NaN is false; a plain amount <= 0 would
  // let NaN through.
  if (!(amount > 0.0f))
    fillAmount_ = 0.0f;  // negatives and NaN
  else if (amount > 1.0f)
    fillAmount_ = 1.0f;
  else
    fillAmount_ = amount;
}

}  // namespace vondra::platform
