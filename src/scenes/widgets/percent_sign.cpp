/*
 * Hides the sign's text while the watched figure already contains a "%".
 */
#include "scenes/widgets/percent_sign.h"

#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace vondra::scenes {

const platform::TypeInfo& PercentSign::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<PercentSign>("PercentSign")
                                             .field("figure", &PercentSign::figure)
                                             .build();
  return type;
}

void PercentSign::onLateUpdate() {
  auto* sign = gameObject().getComponent<platform::Text>();
  if (sign == nullptr || figure == nullptr) return;
  // Only the Text is switched, so this component stays enabled and can bring the sign back when
  // "98 %" becomes "98".
  sign->setEnabled(figure->text.find('%') == std::string::npos);
}

}  // namespace vondra::scenes
