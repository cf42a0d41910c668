/*
 * Takes percentage and full test from the fill read back after setting it; the cast truncates, so
 * 0.509 shows 50.
 */
#include "loading/loading_bar.h"

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vondra {

bool raiseLoadingBar(platform::Image& bar, float step, int& a, platform::Text* percentage) {
  bar.setFillAmount(bar.fillAmount() + step);
  a = static_cast<int>(bar.fillAmount() * 100.0f);
  if (percentage != nullptr) percentage->text = std::to_string(a);
  return bar.fillAmount() == 1.0f;
}

}  // namespace vondra
